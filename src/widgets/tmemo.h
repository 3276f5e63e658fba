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

  protected:
    bool event(QEvent *event) override;

  private:
    // The palette gets the colours the look paints for the designed ones.
    void applyColors();

    QColor m_background;
    QColor m_text;
};
