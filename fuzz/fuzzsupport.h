#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Ends the run when a property fails; libFuzzer then saves the input as a crash artifact.
inline void require(bool holds, const char *property, const QString &text)
{
    if (holds)
        return;
    std::fprintf(stderr, "Property failed: %s\nText: \"%s\"\n", property, text.toUtf8().constData());
    std::abort();
}

// Raw bytes as text reaches the program: one character per byte (Latin-1), or decoded as UTF-8.
inline std::array<QString, 2> textsFromBytes(const char *data, std::size_t size)
{
    const auto length = qsizetype(size);
    return {QString::fromLatin1(data, length), QString::fromUtf8(data, length)};
}
