#include "tedit.h"

#include "stacking.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <limits>

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    setTextMargins(3, 1, 3, 1);
    setMaxLength(std::numeric_limits<int>::max());
    placeOnTop(this, Layer::Windowed);
}

void TEdit::setColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, color);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
}

namespace {
// Delete arrives with the text "\x7f" on X11; like every other key that types no character it edits.
bool typesCharacter(QChar c)
{
    return c.unicode() < 32 || c.isPrint();
}
} // namespace

void TEdit::keyPressEvent(QKeyEvent *event)
{
    // Ctrl with a letter types the control character of that letter (Ctrl+V is 22), whatever text the
    // platform attaches to the event, so clipboard shortcuts pass a filter as control characters.
    const bool controlLetter =
        (event->modifiers() & Qt::ControlModifier) && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z;
    const QString typed = controlLetter ? QString(QChar(event->key() - Qt::Key_A + 1)) : event->text();
    if (!m_filter || typed.size() != 1 || !typesCharacter(typed.front())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar key = typed.front();
    QPointer<TEdit> self(this);
    m_filter(key);
    if (!self)
        return;
    if (key.isNull()) {
        event->accept();
        return;
    }
    if (key == typed.front()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(key), event->isAutoRepeat(),
                       ushort(event->count()));
    QLineEdit::keyPressEvent(&replaced);
}

void TEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (!m_filter || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Each committed character is typed text and passes the filter on its own; only what the filter
    // lets through as a printable character is inserted.
    QString admitted;
    QPointer<TEdit> self(this);
    for (const QChar committed : event->commitString()) {
        QChar key = committed;
        m_filter(key);
        if (!self)
            return;
        if (key.isPrint())
            admitted += key;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(admitted, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void TEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    // A sunken two-pixel frame.
    QPainter p(this);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.bottomLeft(), r.topLeft());
    p.drawLine(r.topLeft(), r.topRight());
    p.setPen(Qt::white);
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.bottomRight(), r.bottomLeft());
    const QRectF s = r.adjusted(1, 1, -1, -1);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(s.bottomLeft(), s.topLeft());
    p.drawLine(s.topLeft(), s.topRight());
    p.setPen(QColor(212, 208, 200));
    p.drawLine(s.topRight(), s.bottomRight());
    p.drawLine(s.bottomRight(), s.bottomLeft());
}
