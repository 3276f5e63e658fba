#pragma once

#include <QList>
#include <QStringList>

// A text laid out for the eye, as it reads: the layout's line breaks within a paragraph become blanks,
// a word the layout split at a hyphen ("Eingabe-" / "feld") is whole again, runs of blanks are one
// blank, and an empty line ends a paragraph. A run of three or more blanks is a gap that another
// control fills with its word for the eye; that word is read in its place.
class ReadingText
{
  public:
    ReadingText(const QStringList &lines, const QString &gapWord);

    const QString &text() const { return m_text; }
    // The position in the laid-out text (its lines joined by line breaks) that the reading offset
    // stands for, and back: the first reading offset at or after the position.
    int toLayout(int offset) const;
    int fromLayout(int position) const;

  private:
    void append(QChar c, int position);

    QString m_text;
    QList<int> m_layoutPositions; // one per character of m_text, and the layout's end
};
