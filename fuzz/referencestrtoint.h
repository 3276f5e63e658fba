#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The whole-number conversion written a second time, straight from its rules and independently of
// StrToInt, so that a fuzz target can compare the two: leading blanks; then decimal digits with an
// optional "-" or "+" within the signed 32-bit range, or hexadecimal digits after "$", "x", "X",
// "0x" or "0X" within 32 bits, taken as a 32-bit pattern; nothing after the digits.
std::optional<std::int32_t> referenceStrToInt(std::u16string_view text);
