#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QWidget;
struct Environment;

// Reads a typed whole number. A text that is none gets the application's general error report, a
// modal box over parent, and gives nothing.
std::optional<std::int32_t> readWholeNumber(const Environment &environment, QWidget *parent,
                                            const QString &text);
void reportNotAWholeNumber(const Environment &environment, QWidget *parent, const QString &text);
