/*
 * Keeps the requested colours apart from the palette: applyColors passes them through look and
 * writes the result, at each colour setter and again when event sees the look change. paintEvent
 * lets QLabel draw the text, then underlines it if look::numberLine gives a pen style for the text
 * colour. With automatic sizing on, setText refits the widget at once.
 */
#include "tlabel.h"

#include "look.h"
#include "stacking.h"

#include <QPainter>
#include <QStyle>

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextColor(Qt::black);
    placeOnTop(this, Layer::Surface);
}

void TLabel::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    if (m_autoSize)
        adjustSize();
}

void TLabel::setBackground(const QColor &color)
{
    m_background = color;
    applyColors();
}

void TLabel::setTextColor(const QColor &color)
{
    m_textColor = color;
    applyColors();
}

void TLabel::applyColors()
{
    setAutoFillBackground(m_background.isValid());
    QPalette pal = palette();
    if (m_background.isValid())
        pal.setColor(QPalette::Window, look::surface(m_background));
    pal.setColor(QPalette::WindowText, look::text(m_textColor));
    setPalette(pal);
}

bool TLabel::event(QEvent *event)
{
    if (event->type() == look::changeEvent())
        applyColors();
    return QLabel::event(event);
}

void TLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // A number's text is underlined in its number's line, as its tiles are framed.
    const Qt::PenStyle numberLine = look::numberLine(m_textColor);
    if (numberLine == Qt::NoPen || text().isEmpty())
        return;
    constexpr int kLineWidth = 2;
    const QRect textBox =
        style()->itemTextRect(fontMetrics(), contentsRect(), int(alignment()), true, text());
    // Places the pen's lower edge on the text's bottom edge: a bottom of 15 gives y = 15, and the
    // two-pixel line covers rows 14 and 15. qMin keeps it inside a box shorter than the text.
    const qreal y = qMin(textBox.bottom(), contentsRect().bottom()) + 1 - kLineWidth / 2.0;
    QPainter p(this);
    p.setPen(QPen(look::text(m_textColor), kLineWidth, numberLine, Qt::FlatCap));
    p.drawLine(QPointF(textBox.left(), y), QPointF(textBox.right() + 1, y));
}

// QLabel::setText is not virtual, so a call through a QLabel pointer bypasses this resizing.
void TLabel::setText(const QString &text)
{
    QLabel::setText(text);
    if (m_autoSize)
        adjustSize();
}
