#include "tleddisplay.h"

#include "leddigits.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Sunken 3D edge plus the black border inside it.
constexpr int frameWidth = 2;

// Segment along the line from -> to with pointed ends, shortened at both ends so that
// neighbouring segments leave a small notch at the corners of the digit.
QPolygonF segmentPolygon(QPointF from, QPointF to, qreal thickness)
{
    const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF across(-along.y(), along.x());
    const qreal half = thickness / 2;
    const qreal notch = half;
    return QPolygonF{{from + along * notch, from + along * (notch + half) + across * half,
                      to - along * (notch + half) + across * half, to - along * notch,
                      to - along * (notch + half) - across * half,
                      from + along * (notch + half) - across * half}};
}

} // namespace

TLEDDisplay::TLEDDisplay(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // paintEvent fills every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLEDDisplay::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    update();
    emit valueChanged(m_value);
}

void TLEDDisplay::setDigitCount(int count)
{
    m_digitCount = std::max(1, count);
    updateGeometry();
    update();
}

void TLEDDisplay::setColorLed(const QColor &color)
{
    m_colorLed = color;
    update();
}

void TLEDDisplay::setColorBackground(const QColor &color)
{
    m_colorBackground = color;
    update();
}

void TLEDDisplay::setContrast(int contrast)
{
    m_contrast = std::clamp(contrast, 0, 9);
    update();
}

void TLEDDisplay::setDigitWidth(int width)
{
    m_digitWidth = std::max(1, width);
    updateGeometry();
    update();
}

void TLEDDisplay::setDigitHeight(int height)
{
    m_digitHeight = std::max(1, height);
    updateGeometry();
    update();
}

void TLEDDisplay::setSegmentWidth(int width)
{
    m_segmentWidth = std::max(1, width);
    update();
}

QSize TLEDDisplay::sizeHint() const
{
    // One pixel of spacing per digit besides the frame on both sides.
    return {m_digitCount * (m_digitWidth + 1) + 2 * frameWidth, m_digitHeight + 2 * frameWidth};
}

// The unlit colour is the LED colour mixed into the background: contrast 0 leaves the whole
// LED colour (unlit looks lit), each step up removes about a tenth, so 9 leaves only 5 %.
QColor TLEDDisplay::unlitColor() const
{
    const qreal ledShare = 1.0 - m_contrast * (0.95 / 9);
    const auto mix = [ledShare](qreal led, qreal background) {
        return background + (led - background) * ledShare;
    };
    const QColor led = m_colorLed.toRgb();
    const QColor background = m_colorBackground.toRgb();
    return QColor::fromRgbF(mix(led.redF(), background.redF()), mix(led.greenF(), background.greenF()),
                            mix(led.blueF(), background.blueF()));
}

void TLEDDisplay::drawFrame(QPainter &painter) const
{
    const int w = width();
    const int h = height();
    const QColor shadow(0x80, 0x80, 0x80);
    painter.fillRect(0, 0, w, 1, shadow);
    painter.fillRect(0, 0, 1, h, shadow);
    // Drawn last so the highlight owns the top-right and bottom-left corner pixels.
    painter.fillRect(0, h - 1, w, 1, Qt::white);
    painter.fillRect(w - 1, 0, 1, h, Qt::white);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), Qt::black);
    painter.fillRect(rect().adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth), m_colorBackground);
}

void TLEDDisplay::drawDigit(QPainter &painter, const QRectF &cell, char digit) const
{
    // Keep segments thin enough that the two halves of the digit still show apart.
    const qreal thickness = std::min<qreal>({qreal(m_segmentWidth), cell.width() / 3, cell.height() / 5});
    const qreal half = thickness / 2;
    const qreal left = cell.left() + half;
    const qreal right = cell.right() - half;
    const qreal top = cell.top() + half;
    const qreal bottom = cell.bottom() - half;
    // Snapped so that a one-pixel middle segment covers one pixel row rather than two half rows.
    const qreal middle = cell.top() + std::round((cell.height() - thickness) / 2) + half;

    const QLineF segments[7] = {
        {left, top, right, top},        // a
        {right, top, right, middle},    // b
        {right, middle, right, bottom}, // c
        {left, bottom, right, bottom},  // d
        {left, middle, left, bottom},   // e
        {left, top, left, middle},      // f
        {left, middle, right, middle},  // g
    };

    const std::uint8_t lit = segmentsFor(digit);
    const QColor litColor = m_colorLed;
    const QColor dimColor = unlitColor();
    for (int segment = 0; segment < 7; ++segment) {
        painter.setBrush((lit >> segment) & 1 ? litColor : dimColor);
        painter.drawPolygon(segmentPolygon(segments[segment].p1(), segments[segment].p2(), thickness));
    }
}

void TLEDDisplay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(painter);

    const QRect area = rect().adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
    if (area.isEmpty())
        return;

    // Shrink the digits if the widget is smaller than their nominal size and share the spare width
    // out as spacing, at most half a digit wide. Whole logical pixels throughout keep one-pixel
    // segments crisp and the gaps between digits equal.
    const int count = m_digitCount;
    const int areaWidth = area.width();
    const int areaHeight = area.height();
    const int cellWidth = std::max(1, std::min(m_digitWidth, areaWidth / count));
    const int cellHeight = std::min(m_digitHeight, areaHeight);
    const int spare = std::max(0, areaWidth - count * cellWidth);
    int spacing = 0;
    if (count > 1)
        spacing = std::min({qRound(qreal(spare) / (count + 1)), spare / (count - 1), cellWidth / 2});
    const int rowWidth = count * cellWidth + (count - 1) * spacing;
    const int rowLeft = area.left() + (areaWidth - rowWidth + 1) / 2;
    const int cellTop = area.top() + (areaHeight - cellHeight + 1) / 2;

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setClipRect(area);
    const std::string digits = ledDigits(m_value, count);
    for (int i = 0; i < count; ++i) {
        const int cellLeft = rowLeft + i * (cellWidth + spacing);
        drawDigit(painter, QRectF(cellLeft, cellTop, cellWidth, cellHeight), digits[std::size_t(i)]);
    }
}
