#include "tmemo.h"

#include "look.h"
#include "stacking.h"

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    document()->setDocumentMargin(0);
    // Tab moves on to the next control, so the keyboard never gets caught in a text box.
    setTabChangesFocus(true);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    placeOnTop(this, Layer::Windowed);
}

void TMemo::setColors(const QColor &background, const QColor &text)
{
    m_background = background;
    m_text = text;
    applyColors();
}

void TMemo::applyColors()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, look::surface(m_background));
    pal.setColor(QPalette::Text, look::text(m_text));
    setPalette(pal);
}

bool TMemo::event(QEvent *event)
{
    if (event->type() == look::changeEvent())
        applyColors();
    return QPlainTextEdit::event(event);
}

void TMemo::setLines(const QStringList &lines)
{
    setPlainText(lines.join(u'\n'));
    // A screen reader names the box by its opening words unless it has a name of its own.
    if (accessibleName().isEmpty())
        setAccessibleName(lines.value(0).trimmed());
}
