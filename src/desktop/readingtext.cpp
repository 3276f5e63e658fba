/*
 * Builds the reading text in one pass over the lines and records for each character kept its
 * position in the lines joined by line breaks. Both lists grow through append, so they stay in
 * step, and toLayout and fromLayout only look positions up. The positions never decrease, which
 * the binary search in fromLayout needs.
 */
#include "readingtext.h"

#include <algorithm>

namespace {
constexpr int kGapBlanks = 3;

bool splitAtHyphen(const QString &reading, const QString &nextLine)
{
    return reading.size() >= 2 && reading.endsWith(u'-') && reading[reading.size() - 2].isLetter() &&
           !nextLine.isEmpty() && nextLine.front().isLower();
}
} // namespace

ReadingText::ReadingText(const QStringList &lines, const QString &gapWord)
{
    int lineStart = 0;
    bool paragraphEnded = false;
    for (const QString &line : lines) {
        const QString words = line.trimmed();
        if (words.isEmpty()) {
            paragraphEnded = !m_text.isEmpty();
        } else if (!m_text.isEmpty()) {
            if (paragraphEnded) {
                append(u'\n', lineStart - 1);
            } else if (splitAtHyphen(m_text, words)) {
                // In "Eingabe-" and "feld" the hyphen goes together with its position 7, so the
                // "f" at reading offset 7 maps to layout position 9.
                m_text.chop(1);
                m_layoutPositions.removeLast();
            } else
                append(u' ', lineStart - 1);
            paragraphEnded = false;
        }
        for (int i = 0; i < line.size();) {
            if (!line[i].isSpace()) {
                append(line[i], lineStart + i);
                ++i;
                continue;
            }
            int blanks = 1;
            while (i + blanks < line.size() && line[i + blanks].isSpace())
                ++blanks;
            const bool leading = m_text.isEmpty() || m_text.endsWith(u' ') || m_text.endsWith(u'\n');
            const bool trailing = i + blanks == line.size();
            if (blanks >= kGapBlanks && !gapWord.isEmpty()) {
                if (!leading)
                    append(u' ', lineStart + i);
                // All characters of the word share the position of the gap's first blank.
                for (QChar c : gapWord)
                    append(c, lineStart + i);
                if (!trailing)
                    append(u' ', lineStart + i + blanks - 1);
            } else if (!leading && !trailing) {
                append(u' ', lineStart + i);
            }
            i += blanks;
        }
        lineStart += int(line.size()) + 1;
    }
    // One more entry than characters, so the offset at the text's end can be looked up too; max
    // covers an empty list of lines.
    m_layoutPositions << std::max(lineStart - 1, 0);
}

void ReadingText::append(QChar c, int position)
{
    m_text += c;
    m_layoutPositions << position;
}

int ReadingText::toLayout(int offset) const
{
    return m_layoutPositions[std::clamp(offset, 0, int(m_text.size()))];
}

int ReadingText::fromLayout(int position) const
{
    return int(std::lower_bound(m_layoutPositions.begin(), m_layoutPositions.end(), position) -
               m_layoutPositions.begin());
}
