#include "tpanel.h"

#include "look.h"
#include "stacking.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Draws a one-pixel 3D frame just inside rect and returns the area inside it.
QRect drawBevel(QPainter &p, const QRect &rect, Bevel bevel)
{
    if (bevel == Bevel::None)
        return rect;
    const QColor light = bevel == Bevel::Raised ? Qt::white : QColor(128, 128, 128);
    const QColor dark = bevel == Bevel::Raised ? QColor(128, 128, 128) : Qt::white;
    const QRectF r = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(light);
    p.drawLine(r.bottomLeft(), r.topLeft());
    p.drawLine(r.topLeft(), r.topRight());
    p.setPen(dark);
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.bottomRight(), r.bottomLeft());
    return rect.adjusted(1, 1, -1, -1);
}

// The window coming back to the front brings the focus back as it was.
bool windowActivation(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}
} // namespace

TPanel::TPanel(QWidget *parent) : QWidget(parent)
{
    placeOnTop(this, Layer::Windowed);
}

void TPanel::setText(const QString &text)
{
    m_text = text;
    update();
}

void TPanel::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void TPanel::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void TPanel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void TPanel::setBevels(Bevel inner, Bevel outer)
{
    m_inner = inner;
    m_outer = outer;
    update();
}

void TPanel::paintEvent(QPaintEvent *)
{
    if (look::highContrast()) {
        paintInContrast();
        return;
    }
    QPainter p(this);
    p.fillRect(rect(), m_color);
    QRect area = drawBevel(p, rect(), m_outer);
    area = drawBevel(p, area, m_inner);
    if (!m_text.isEmpty()) {
        p.setPen(m_textColor);
        p.setFont(font());
        p.drawText(area, int(m_alignment | Qt::AlignVCenter) | Qt::TextSingleLine, m_text);
    }
    // A panel the pupil reached with Tab (a tile of the open table) shows the focus, with a dotted frame
    // in its text colour on its outer bevel: even a one-digit tile keeps its digit in full view.
    if (hasFocus() && m_focusFrame) {
        p.setPen(QPen(m_textColor, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

// Each bevel becomes a one-pixel frame in the text's ink. A number's tile is framed in its number's line,
// and one the pupil reached with Tab shows the focus inverted: its ink fills it, its text takes the ground.
void TPanel::paintInContrast()
{
    QPainter p(this);
    const int frameWidth = int(m_outer != Bevel::None) + int(m_inner != Bevel::None);
    const Qt::PenStyle numberLine = look::numberLine(m_textColor);
    QColor fill = look::surface(m_color);
    QColor ink = look::text(m_textColor);
    if (hasFocus() && m_focusFrame)
        std::swap(fill, ink);
    p.fillRect(rect(), fill);
    if (frameWidth > 0) {
        const qreal inset = frameWidth / 2.0;
        p.setPen(QPen(ink, frameWidth, numberLine == Qt::NoPen ? Qt::SolidLine : numberLine, Qt::FlatCap,
                      Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }
    if (!m_text.isEmpty()) {
        p.setPen(ink);
        p.setFont(font());
        p.drawText(rect().adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth),
                   int(m_alignment | Qt::AlignVCenter) | Qt::TextSingleLine, m_text);
    }
}

void TPanel::keyPressEvent(QKeyEvent *event)
{
    event->ignore();
    emit keyPressed(event);
    if (event->isAccepted())
        return;
    QWidget::keyPressEvent(event);
}

void TPanel::focusInEvent(QFocusEvent *event)
{
    // Only Tab shows where the focus is, so that a pupil who works with the mouse sees no frame.
    if (!windowActivation(event->reason()))
        m_focusFrame = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    update();
    QWidget::focusInEvent(event);
}

void TPanel::focusOutEvent(QFocusEvent *event)
{
    if (!windowActivation(event->reason()))
        m_focusFrame = false;
    update();
    QWidget::focusOutEvent(event);
}

void TPanel::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(event->button(), event->position().toPoint());
}

void TPanel::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(event->position().toPoint());
}

void TPanel::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(event->button(), event->position().toPoint());
}
