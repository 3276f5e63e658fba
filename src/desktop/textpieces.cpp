/*
 * Finds the piece of a text around, before or after an offset. beginsPiece alone decides where a
 * piece starts, and pieceAt searches from the offset in both directions for such a place. The
 * neighbours are found by calling pieceAt again just outside the current piece.
 */
#include "textpieces.h"

#include <algorithm>

namespace {
bool endsSentence(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?';
}

// Whether a piece of that kind begins at position i (0 < i < the text's length).
bool beginsPiece(const QString &text, int i, QAccessible::TextBoundaryType kind)
{
    const QChar before = text[i - 1];
    const QChar at = text[i];
    switch (kind) {
    case QAccessible::CharBoundary:
        // A surrogate pair is one character and must not be cut in half.
        return !(before.isHighSurrogate() && at.isLowSurrogate());
    case QAccessible::WordBoundary:
        return at.isLetterOrNumber() && !before.isLetterOrNumber();
    case QAccessible::SentenceBoundary: {
        if (before == u'\n')
            return true;
        if (at.isSpace() || !before.isSpace())
            return false;
        // Steps back over the blanks to the last real character. In "Ja. Nein" the N at 4 leads
        // back to the full stop at 2, so a sentence begins there; "3.5" has no blank and stays
        // whole.
        int last = i - 1;
        while (last > 0 && text[last].isSpace() && text[last] != u'\n')
            --last;
        return endsSentence(text[last]);
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        return before == u'\n';
    case QAccessible::NoBoundary:
        return false;
    }
    return false;
}
} // namespace

TextSpan pieceAt(const QString &text, int offset, QAccessible::TextBoundaryType kind)
{
    const int length = int(text.size());
    offset = std::clamp(offset, 0, length);
    if (offset == length) {
        const bool emptyAtEnd =
            kind == QAccessible::CharBoundary ||
            ((kind == QAccessible::LineBoundary || kind == QAccessible::ParagraphBoundary) &&
             text.endsWith(u'\n'));
        if (length == 0 || emptyAtEnd)
            return {length, length};
        // The end belongs to the last piece: offset 6 of "Rest 5" gives the word from 5 to 6.
        offset = length - 1;
    }
    int start = offset;
    while (start > 0 && !beginsPiece(text, start, kind))
        --start;
    // Starting one past the offset makes the piece at least one character long.
    int end = offset + 1;
    while (end < length && !beginsPiece(text, end, kind))
        ++end;
    return {start, end};
}

TextSpan pieceBefore(const QString &text, int offset, QAccessible::TextBoundaryType kind)
{
    const TextSpan at = pieceAt(text, offset, kind);
    return at.start > 0 ? pieceAt(text, at.start - 1, kind) : TextSpan{0, 0};
}

TextSpan pieceAfter(const QString &text, int offset, QAccessible::TextBoundaryType kind)
{
    const int length = int(text.size());
    const TextSpan at = pieceAt(text, offset, kind);
    return at.end < length ? pieceAt(text, at.end, kind) : TextSpan{length, length};
}
