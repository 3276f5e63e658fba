#include "tapheadlabel.h"

#include "look.h"
#include "stacking.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace {

// Keeps a left-aligned caption off the very edge of the gradient.
constexpr int captionInset = 2;

} // namespace

TAPHeadLabel::TAPHeadLabel(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    placeOnTop(this, Layer::Surface);
}

TAPHeadLabel::TAPHeadLabel(const QString &text, QWidget *parent) : TAPHeadLabel(parent)
{
    m_text = text;
}

QFont TAPHeadLabel::subCaptionFont() const
{
    if (m_subCaptionFont)
        return *m_subCaptionFont;
    QFont smaller = font();
    // QFontInfo gives the pixel size actually used, also for fonts given in points.
    smaller.setPixelSize(std::max(1, qRound(QFontInfo(font()).pixelSize() * 0.8)));
    return smaller;
}

void TAPHeadLabel::setText(const QString &text)
{
    m_text = text;
    updateGeometry();
    update();
}

void TAPHeadLabel::setSubCaption(const QString &subCaption)
{
    m_subCaption = subCaption;
    updateGeometry();
    update();
}

void TAPHeadLabel::setStartColor(const QColor &color)
{
    m_startColor = color;
    update();
}

void TAPHeadLabel::setEndColor(const QColor &color)
{
    m_endColor = color;
    update();
}

void TAPHeadLabel::setSubCaptionColor(const QColor &color)
{
    m_subCaptionColor = color;
    update();
}

void TAPHeadLabel::setSubCaptionFont(const QFont &font)
{
    m_subCaptionFont = font;
    updateGeometry();
    update();
}

void TAPHeadLabel::resetSubCaptionFont()
{
    m_subCaptionFont.reset();
    updateGeometry();
    update();
}

void TAPHeadLabel::setSubCaptionMargin(int margin)
{
    m_subCaptionMargin = margin;
    updateGeometry();
    update();
}

void TAPHeadLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QSize TAPHeadLabel::sizeHint() const
{
    const QFontMetrics captionMetrics(font());
    const QFontMetrics subMetrics(subCaptionFont());
    int width = captionInset + captionMetrics.horizontalAdvance(m_text);
    if (!m_subCaption.isEmpty())
        width += captionMetrics.averageCharWidth() + subMetrics.horizontalAdvance(m_subCaption) +
                 m_subCaptionMargin;
    return {width, std::max(captionMetrics.height(), subMetrics.height())};
}

void TAPHeadLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);

    // Stops at the centres of the first and last pixel rows, so those rows show the exact colours.
    QLinearGradient gradient(0, 0.5, 0, height() - 0.5);
    gradient.setColorAt(0, m_startColor);
    gradient.setColorAt(1, m_endColor);
    // The gradient is decoration: the high-contrast look leaves the plain ground behind the text.
    if (look::highContrast())
        painter.fillRect(rect(), look::contrastColors().ground);
    else
        painter.fillRect(rect(), gradient);

    // Text longer than the widget is cut off at its edge rather than elided.
    const int flags = Qt::TextSingleLine | Qt::TextDontClip;
    QRect captionRect = rect();
    if (m_alignment & Qt::AlignLeft)
        captionRect.setLeft(captionInset);
    painter.setFont(font());
    painter.setPen(look::text(palette().color(QPalette::WindowText)));
    painter.drawText(captionRect, flags | int(m_alignment), m_text);

    if (!m_subCaption.isEmpty()) {
        painter.setFont(subCaptionFont());
        painter.setPen(look::text(m_subCaptionColor));
        painter.drawText(rect().adjusted(0, 0, -m_subCaptionMargin, 0),
                         flags | Qt::AlignRight | Qt::AlignVCenter, m_subCaption);
    }
}
