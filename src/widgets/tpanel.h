#pragma once

#include <QColor>
#include <QWidget>

class QKeyEvent;

enum class Bevel
{
    None,
    Raised,
    Lowered
};

// A windowed container with an inner and an outer one-pixel bevel, a fill colour and an optional
// one-line caption. It reports the mouse's presses, moves and releases and the keys it receives; a
// movable one is a thing the pupil picks up and moves (a prime factor tile).
class TPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool movable READ isMovable WRITE setMovable)

  public:
    explicit TPanel(QWidget *parent);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    void setBevels(Bevel inner, Bevel outer);
    bool isMovable() const { return m_movable; }
    void setMovable(bool movable) { m_movable = movable; }

  signals:
    // Positions are in the panel's own coordinates. Moves come only while a button is held, as the
    // mouse is not tracked.
    void mousePressed(Qt::MouseButton button, QPoint at);
    void mouseMoved(QPoint at);
    void mouseReleased(Qt::MouseButton button, QPoint at);
    // Keys reach a panel only while it can take the keyboard focus. The event comes ignored; a
    // receiver that takes the key accepts it.
    void keyPressed(QKeyEvent *event);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

  private:
    void paintInContrast();

    QString m_text;
    QColor m_color;
    // The designed caption colour, kept apart from the palette so that a desktop's palette (a dark
    // theme) cannot replace it.
    QColor m_textColor = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    Bevel m_inner = Bevel::None;
    Bevel m_outer = Bevel::Raised;
    // The focus came with Tab, so the panel shows it.
    bool m_focusFrame = false;
    bool m_movable = false;
};
