/*
 * Paints a flat rectangle or ellipse over its whole area, in colours passed through
 * look::surface(), and lets the mouse through to what lies beneath.
 */
#include "tshape.h"

#include "look.h"
#include "stacking.h"

#include <QPainter>

TShape::TShape(QWidget *parent, Kind kind) : QWidget(parent), m_kind(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    placeOnTop(this, Layer::Surface);
}

void TShape::setPenColor(const QColor &color)
{
    m_pen = color;
    update();
}

void TShape::setBrushColor(const QColor &color)
{
    m_brush = color;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool outlined = m_pen.isValid();
    // The inset keeps the one-pixel outline inside the widget; without an outline the fill takes
    // the full rectangle.
    const QRectF box = outlined ? QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5) : QRectF(rect());
    p.setPen(outlined ? QPen(look::surface(m_pen), 1) : QPen(Qt::NoPen));
    p.setBrush(look::surface(m_brush));
    if (m_kind == Kind::Circle) {
        p.setRenderHint(QPainter::Antialiasing);
        p.drawEllipse(box);
    } else {
        p.drawRect(box);
    }
}
