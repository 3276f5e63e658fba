#pragma once

#include <QColor>
#include <QWidget>

// A rectangle or circle painted on its parent's surface, outlined with a one-pixel pen.
class TShape : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)

  public:
    enum class Kind
    {
        Rectangle,
        Circle
    };

    explicit TShape(QWidget *parent, Kind kind = Kind::Rectangle);

    Kind kind() const { return m_kind; }
    // An invalid pen colour draws no outline.
    QColor penColor() const { return m_pen; }
    void setPenColor(const QColor &color);
    QColor brushColor() const { return m_brush; }
    void setBrushColor(const QColor &color);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    Kind m_kind;
    QColor m_pen = Qt::black;
    QColor m_brush = Qt::white;
};
