#pragma once

#include "factorize/exactproduct.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// How many pieces a product can have that the program keeps: a row of the workspace hands at most
// this many factors on, and a row of the prime factor table holds as many tiles.
constexpr int kMaxFaktoren = 101;

// The two entries that take a product expression. A workspace row is read as it stands (its key
// filter lets no blank in); the table check removes every blank after trimming.
enum class ProductEntry
{
    WorkspaceRow,
    TableCheck
};

// What checking a product expression leaves: the text the entry shows afterwards, all its pieces,
// the values read and their exact product, or the first piece that is no whole number (reading
// stops there).
struct ProductCheck
{
    QString trimmedText;
    QStringList pieces;
    std::vector<std::int32_t> values;
    std::optional<QString> unreadablePiece;
    ExactProduct product;
};

// The reading both entries share: one star off each end, then the pieces of NextFaktor, an empty
// piece counting 0 and every other piece read by StrToInt, multiplied exactly.
ProductCheck checkProduct(const QString &entryText, ProductEntry entry);
