#pragma once

#include "factorize/exactproduct.h"

#include <QString>
#include <optional>

// The two entries that take a product expression. A workspace row is read as it stands (its key
// filter lets no blank in); the table check removes every blank after trimming.
enum class ProductEntry
{
    WorkspaceRow,
    TableCheck
};

// What checking a product expression leaves: the text the entry shows afterwards, how many pieces
// were read, and either the exact product of all pieces or the first piece that is no whole number
// (the check stops there).
struct ProductCheck
{
    QString trimmedText;
    int piecesRead = 0;
    std::optional<QString> unreadablePiece;
    ExactProduct product;
};

// The reading both entries share: one star off each end, then the pieces of NextFaktor, an empty
// piece counting 0 and every other piece read by StrToInt, multiplied exactly.
ProductCheck checkProduct(const QString &entryText, ProductEntry entry);
