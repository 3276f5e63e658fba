#pragma once

#include <QLineEdit>
#include <optional>

// A single-line entry whose typed characters first pass a filter: the receivers of characterTyped,
// connected directly. They receive each typed character, whether it comes from a key press or is
// committed by a dead key or an input method, in its compatibility form ("²" as "2"), and may replace
// it or discard it (set it to the null character). Keys that type no character (Delete, arrows) and
// text pasted into the entry do not pass the filter.
class TEdit : public QLineEdit
{
    Q_OBJECT

  public:
    explicit TEdit(QWidget *parent);

    void setColor(const QColor &color);
    // Emptying by the program starts the entry afresh: Ctrl+Z cannot bring the old text back.
    void clear() { setText(QString()); }
    // Shows the text as the program has read it; an unchanged text is left alone, so that its cursor,
    // its undo and screen readers, which would read a rewritten text aloud, are not disturbed.
    void showCheckedText(const QString &text)
    {
        if (text != this->text())
            setText(text);
    }

  signals:
    void characterTyped(QChar &key);

  protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

  private:
    // The palette gets the colours the look paints for the designed ones.
    void applyColors();
    // What of the typed text the filter lets through; nothing if the filter closed the entry.
    std::optional<QString> filterTyped(const QString &typed);
    bool filtered() const;

    QColor m_color;
};
