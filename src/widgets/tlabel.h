#pragma once

#include <QLabel>

// A one-line label painted on its parent's surface. With automatic sizing on, it takes the size of
// its text whenever the text changes; otherwise it keeps its fixed box and clips.
class TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)

  public:
    explicit TLabel(QWidget *parent);

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    // Fills the box with the colour; an invalid colour leaves the label transparent.
    void setBackground(const QColor &color);
    // Black unless set otherwise: a desktop's palette (a dark theme) never replaces the designed colour.
    void setTextColor(const QColor &color);
    void setText(const QString &text);

  protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

  private:
    // The palette gets the colours the look paints for the designed ones.
    void applyColors();

    bool m_autoSize = false;
    QColor m_textColor;
    QColor m_background;
};
