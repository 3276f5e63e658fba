#pragma once

#include <QStringView>
#include <cstdint>
#include <optional>

// Reads a whole number as every typed number in the program is read: leading blanks, then either
// decimal digits with an optional sign within the signed 32-bit range, or hexadecimal digits after
// "$", "x" or "0x" that fit 32 bits and are taken as a 32-bit pattern. Nothing may follow the digits.
std::optional<std::int32_t> StrToInt(QStringView text);
