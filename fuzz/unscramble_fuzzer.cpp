// Entschluesseln on any text and key of capitals: no crash, no undefined behaviour, the text's
// length, non-letters unchanged, letters keeping their case, no state between calls, and exactly
// undone by the scrambling rule written here independently. An empty key must not crash either.
//
// Input: the first byte gives the key length (its value modulo 33; 0 is the empty key), the next
// bytes give the key letters (each byte modulo 26), the rest is the text.
#include "app/unscramble.h"
#include "fuzzsupport.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace {
constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kSmallLetters = "abcdefghijklmnopqrstuvwxyz";

bool isCapital(char c)
{
    return c >= 'A' && c <= 'Z';
}
bool isSmallLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

// How a stored text is made: each letter moves forward by its key letter's place minus one; every
// character, letter or not, uses up one key letter.
std::string scramble(std::string_view text, std::string_view key)
{
    std::string stored(text);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const std::size_t shift = std::size_t(key[i % key.size()] - 'A') + 25; // place - 1, kept positive
        for (const std::string_view alphabet : {kCapitals, kSmallLetters}) {
            const std::size_t place = alphabet.find(stored[i]);
            if (place != std::string_view::npos) {
                stored[i] = alphabet[(place + shift) % 26];
                break;
            }
        }
    }
    return stored;
}

QString shown(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t keyLength = std::min<std::size_t>(data[0] % 33, size - 1);
    // An exactly sized key, so that AddressSanitizer sees any read past its end.
    const auto keyLetters = std::make_unique<char[]>(keyLength);
    for (std::size_t i = 0; i < keyLength; ++i)
        keyLetters[i] = kCapitals[data[1 + i] % 26];
    const std::string_view key(keyLetters.get(), keyLength);
    const std::string_view text = input.substr(1 + keyLength);

    const std::string readable = Entschluesseln(text, key);
    if (key.empty())
        return 0;

    require(readable.size() == text.size(), "the text's length", shown(text));
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char before = text[i];
        const char after = readable[i];
        if (isCapital(before))
            require(isCapital(after), "a capital stays a capital", shown(text));
        else if (isSmallLetter(before))
            require(isSmallLetter(after), "a small letter stays small", shown(text));
        else
            require(after == before, "a non-letter stays", shown(text));
    }
    require(Entschluesseln(text, key) == readable, "no state between calls", shown(text));
    require(Entschluesseln(scramble(text, key), key) == text, "undoes the scrambling", shown(text));
    require(scramble(readable, key) == text, "is undone by the scrambling", shown(text));
    return 0;
}
