/*
 * Turns a number into fixed-width digits, which segmentsFor can map to segments one at a time.
 */
#include "leddigits.h"

std::string ledDigits(long long value, int digitCount)
{
    if (digitCount <= 0)
        return {};
    // Compare lengths instead of computing 10^digitCount, which overflows for wide displays.
    std::string digits = std::to_string(value < 0 ? 0 : value);
    const auto width = static_cast<std::string::size_type>(digitCount);
    // With four digits, 12345 becomes "9999", while 7 passes on and is padded to "0007".
    if (digits.size() > width)
        return std::string(width, '9');
    return std::string(width - digits.size(), '0') + digits;
}

std::uint8_t segmentsFor(char digit)
{
    //                                     gfedcba
    static constexpr std::uint8_t patterns[] = {0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
                                                0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111};
    // Keeps the table index within 0 to 9.
    if (digit < '0' || digit > '9')
        return 0;
    return patterns[digit - '0'];
}
