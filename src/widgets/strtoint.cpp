/*
 * StrToInt skips leading spaces, picks base and sign from the prefix, and passes what remains to
 * readHex or readDecimal. Both need at least one digit and give nullopt at the first character
 * that is not one, so "$", "-" and "12 " all fail. No state is kept between calls.
 */
#include "strtoint.h"

namespace {
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

std::optional<std::int32_t> readHex(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (QChar c : digits) {
        const int d = hexDigit(c);
        if (d < 0)
            return std::nullopt;
        value = value * 16 + std::uint64_t(d);
        // Checked after each digit, so value fits 32 bits before the next multiplication and the
        // 64-bit sum cannot wrap, however long the input.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    // "FFFFFFFF" reaches 4294967295 here and becomes -1.
    return std::int32_t(std::uint32_t(value));
}

std::optional<std::int32_t> readDecimal(QStringView digits, bool negative)
{
    if (digits.isEmpty())
        return std::nullopt;
    // The negative range reaches one further: "-2147483648" passes, "2147483648" does not.
    const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    std::uint64_t value = 0;
    for (QChar c : digits) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return std::nullopt;
        value = value * 10 + std::uint64_t(c.unicode() - u'0');
        if (value > limit)
            return std::nullopt;
    }
    return std::int32_t(negative ? -std::int64_t(value) : std::int64_t(value));
}
} // namespace

std::optional<std::int32_t> StrToInt(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    const QStringView rest = text.mid(i);
    if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X'))
        return readHex(rest.mid(1));
    if (rest.startsWith(u"0x", Qt::CaseInsensitive))
        return readHex(rest.mid(2));
    if (rest.startsWith(u'-'))
        return readDecimal(rest.mid(1), true);
    if (rest.startsWith(u'+'))
        return readDecimal(rest.mid(1), false);
    return readDecimal(rest, false);
}
