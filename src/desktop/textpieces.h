#pragma once

#include <QAccessible>
#include <QString>

// Where a piece of a text lies: from start up to, not including, end.
struct TextSpan
{
    int start = 0;
    int end = 0;

    bool operator==(const TextSpan &) const = default;
};

// The pieces of a text that screen readers ask for, found without ever looping on the text's end: a
// character, a word with what follows it up to the next word, a sentence with its trailing blanks, a
// line or paragraph with its line break. Every offset from 0 to the text's length has a piece; at the
// length it is the last piece (a character or a line after a final line break is empty there).
TextSpan pieceAt(const QString &text, int offset, QAccessible::TextBoundaryType kind);
// The piece just before or after the one at the offset; empty at the text's start or end.
TextSpan pieceBefore(const QString &text, int offset, QAccessible::TextBoundaryType kind);
TextSpan pieceAfter(const QString &text, int offset, QAccessible::TextBoundaryType kind);
