/*
 * Paints a push button as an ellipse filling its rectangle, with caption and picture laid out
 * inside it as one block. The setters store a value and ask for a repaint; paintEvent() derives
 * the layout anew from those values, the font and the current size. The picture's renderer is
 * looked up on first need by glyphSize(), so that call must come before the picture is drawn.
 * hitButton() limits clicks to the ellipse.
 */
#include "tovalbutton.h"

#include "layoutcolors.h"
#include "look.h"
#include "stacking.h"
#include "svgpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <cmath>

TOvalButton::TOvalButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // The designed caption colour, which a desktop's palette (a dark theme) must not replace.
    QPalette pal = palette();
    pal.setColor(QPalette::ButtonText, Qt::black);
    setPalette(pal);
    placeOnTop(this, Layer::Surface);
}

void TOvalButton::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void TOvalButton::setGlyph(const QString &resourcePath)
{
    m_glyph = resourcePath;
    // The old renderer belongs to the former path, and glyphSize() would go on returning its size.
    m_renderer = nullptr; // found when first painted
    update();
}

void TOvalButton::setSpacing(int spacing)
{
    m_spacing = spacing;
    update();
}

void TOvalButton::setMargin(int margin)
{
    m_margin = margin;
    update();
}

QSizeF TOvalButton::glyphSize() const
{
    // No picture gives an invalid size of -1 by -1, which isEmpty() reports as empty.
    if (m_glyph.isEmpty())
        return {};
    if (!m_renderer)
        m_renderer = sharedSvgRenderer(m_glyph);
    return m_renderer->defaultSize();
}

QSize TOvalButton::sizeHint() const
{
    const QSizeF glyph = glyphSize();
    const int textWidth = fontMetrics().horizontalAdvance(text());
    // The current height is added to the width as room for the round ends: a 60-pixel caption,
    // spacing 4 and a 20x20 picture at height 33 give 117 by 33.
    return {int(textWidth + m_spacing + glyph.width()) + height(), qMax(33, int(glyph.height()) + 8)};
}

bool TOvalButton::hitButton(const QPoint &pos) const
{
    // Measured from the pixel's centre: on a 100x40 button the corner pixel (0,0) gives 0.98 +
    // 0.95 and misses, while (50,0) gives about 0.95 and hits.
    const QPointF d = QPointF(pos) + QPointF(0.5, 0.5) - QRectF(rect()).center();
    const qreal rx = width() / 2.0;
    const qreal ry = height() / 2.0;
    return (d.x() * d.x()) / (rx * rx) + (d.y() * d.y()) / (ry * ry) <= 1.0;
}

void TOvalButton::paintRaisedOval(QPainter &p, const QRectF &oval, bool pressed) const
{
    // Raised look: a light upper and a dark lower rim around a softly lit face; reversed while pressed.
    QLinearGradient rim(oval.topLeft(), oval.bottomLeft());
    rim.setColorAt(0.0, pressed ? QColor(96, 96, 96) : Qt::white);
    rim.setColorAt(1.0, pressed ? Qt::white : QColor(96, 96, 96));
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(rim);
    p.drawEllipse(oval);
    QLinearGradient face(oval.topLeft(), oval.bottomLeft());
    face.setColorAt(0.0, pressed ? m_color.darker(112) : m_color.lighter(108));
    face.setColorAt(1.0, pressed ? m_color.darker(104) : m_color.darker(104));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawEllipse(oval.adjusted(2, 2, -2, -2));
}

void TOvalButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool pressed = isDown();
    // A pen is centred on its path, so half a pixel of inset keeps the one-pixel outline inside
    // the widget.
    const QRectF oval = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor ink = look::text(palette().color(QPalette::ButtonText));
    if (look::highContrast()) {
        // The ground inside a rim of ink, drawn thicker while pressed.
        const qreal rim = pressed ? 3 : 2;
        p.setPen(QPen(ink, rim));
        p.setBrush(look::contrastColors().ground);
        p.drawEllipse(QRectF(rect()).adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2));
    } else {
        paintRaisedOval(p, oval, pressed);
    }

    const QPointF shift = pressed ? QPointF(1, 1) : QPointF(0, 0);
    const QSizeF glyph = glyphSize();
    const QFontMetricsF metrics(font());
    const qreal textWidth = metrics.horizontalAdvance(text());
    const qreal contentWidth = textWidth + (glyph.isEmpty() ? 0 : m_spacing + glyph.width());
    // The content ends where the oval is still tall enough for the picture (or the caption).
    const qreal rx = width() / 2.0;
    const qreal ry = height() / 2.0;
    const qreal halfContent = qMax(glyph.height(), metrics.height()) / 2.0 + 2;
    // The ellipse's equation solved for x at the content's half height. On a 100x40 button with a
    // 20-pixel picture and a lower font, halfContent is 12, so reach is 50 * 0.8 = 40 and margin 0
    // puts the right end at 90. Content taller than the oval would make the root's argument
    // negative; qMax turns that into a reach of 0.
    const qreal reach = rx * std::sqrt(qMax(0.0, 1.0 - (halfContent / ry) * (halfContent / ry)));
    const qreal right = m_margin < 0 ? rx + contentWidth / 2 : rx + reach - m_margin;

    if (!glyph.isEmpty()) {
        const QRectF target(QPointF(right - glyph.width(), (height() - glyph.height()) / 2.0) + shift, glyph);
        m_renderer->render(&p, target);
    }
    const QRectF textRect(QPointF(right - contentWidth, 0) + shift, QSizeF(textWidth + 1, height()));
    // A disabled caption takes the palette's Mid colour, except in high contrast, where it keeps
    // the full ink.
    p.setPen(isEnabled() || look::highContrast() ? ink : palette().color(QPalette::Mid));
    p.setFont(font());
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

TOvalButton *createOvalButton(QWidget *parent, const QString &name, const QRect &geometry,
                              const QString &caption, FontStyle style, const QString &glyph, int spacing)
{
    auto *button = new TOvalButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setText(caption);
    button->setFont(uiFont(13, style));
    button->setColor(colorFromBgr(Bgr::panel));
    button->setGlyph(glyph);
    button->setSpacing(spacing);
    return button;
}
