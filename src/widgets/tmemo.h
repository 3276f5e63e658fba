#pragma once

#include <QPlainTextEdit>

// A borderless multi-line text box in its panel's colour that the program fills: the pupil can select
// and copy its text, never change it. Being read-only also keeps it off Qt 6.4's paste into a plain
// text box, which takes the first format of the clipboard's data unchecked and so crashes when the
// clipboard is empty (no format at all).
class TMemo : public QPlainTextEdit
{
    Q_OBJECT

  public:
    explicit TMemo(QWidget *parent);

    void setColors(const QColor &background, const QColor &text);
    void setLines(const QStringList &lines);

    // The word another control shows for the eye in the gap of blanks this text leaves for it, so
    // that the text reads whole.
    QString gapWord() const { return m_gapWord; }
    void setGapWord(const QString &word) { m_gapWord = word; }

  protected:
    bool event(QEvent *event) override;

  private:
    // The palette gets the colours the look paints for the designed ones.
    void applyColors();

    QColor m_background;
    QColor m_text;
    QString m_gapWord;
};
