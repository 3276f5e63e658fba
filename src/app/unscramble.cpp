/*
 * Undoes a repeating-key letter shift byte by byte; an empty key leaves the text as it is.
 */
#include "unscramble.h"

std::string Entschluesseln(std::string_view text, std::string_view key)
{
    if (key.empty())
        return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t keyPos = 0;
    for (const char c : text) {
        const int shift = (key[keyPos] - 'A') - 1;
        // Blanks and bytes of umlauts use up key letters too.
        keyPos = (keyPos + 1) % key.size();
        // Adding 26 keeps the dividend positive: 'X' under key letter 'Z' gives 23 - 24 + 26 = 25,
        // so 'Z'.
        const auto moveBack = [&](char first) { return char(first + (c - first - shift + 26) % 26); };
        if (c >= 'A' && c <= 'Z')
            result += moveBack('A');
        else if (c >= 'a' && c <= 'z')
            result += moveBack('a');
        else
            result += c;
    }
    return result;
}
