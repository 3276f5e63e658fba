/*
 * Reads a whole number in two stages: the prefix or sign decides the base, then digitsValue turns
 * the remaining digits into an unsigned 64-bit size. Fitting that size into 32 signed bits is left
 * to the caller, since hexadecimal and decimal treat it differently. Unreadable or oversized text
 * gives nullopt at either stage.
 */
#include "referencestrtoint.h"

#include <array>

namespace {
int digitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Unlike StrToInt, which stops as soon as the value grows too large, this judges the size by the
// number of significant digits first and computes the value only when it surely fits 64 bits.
std::optional<std::uint64_t> digitsValue(std::u16string_view digits, int base)
{
    if (digits.empty())
        return std::nullopt;
    for (const char16_t c : digits) {
        const int d = digitValue(c);
        // Letters have values from 10 up, so this is also what refuses "1F" in decimal.
        if (d < 0 || d >= base)
            return std::nullopt;
    }
    // Leading zeros must not count towards the length: "000000000012" is 12, not too long.
    const std::size_t firstSignificant = digits.find_first_not_of(u'0');
    if (firstSignificant == std::u16string_view::npos)
        return 0;
    const std::u16string_view significant = digits.substr(firstSignificant);
    const std::size_t mostDigits = base == 10 ? 10 : 8; // 4294967295 and FFFFFFFF
    if (significant.size() > mostDigits)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char16_t c : significant)
        value = value * std::uint64_t(base) + std::uint64_t(digitValue(c));
    return value;
}
} // namespace

std::optional<std::int32_t> referenceStrToInt(std::u16string_view text)
{
    while (!text.empty() && text.front() == u' ')
        text.remove_prefix(1);

    constexpr std::array<std::u16string_view, 5> hexPrefixes{u"$", u"x", u"X", u"0x", u"0X"};
    for (const std::u16string_view prefix : hexPrefixes) {
        // No prefix here begins another, so their order is free. A sign before a prefix, as in
        // "-$1F", falls through to the decimal branch and fails at "$".
        if (text.starts_with(prefix)) {
            const std::optional<std::uint64_t> pattern = digitsValue(text.substr(prefix.size()), 16);
            if (!pattern)
                return std::nullopt;
            // The upper half of the range turns negative: "$FFFFFFFF" gives -1.
            return std::int32_t(std::uint32_t(*pattern));
        }
    }

    const bool negative = text.starts_with(u'-');
    if (negative || text.starts_with(u'+'))
        text.remove_prefix(1);
    const std::optional<std::uint64_t> size = digitsValue(text, 10);
    if (!size)
        return std::nullopt;
    // Negated in 64 bits, so "-2147483648" is accepted while "2147483648" is refused.
    const std::int64_t value = negative ? -std::int64_t(*size) : std::int64_t(*size);
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return std::int32_t(value);
}
