#include "tedit.h"

#include "keyfilter.h"
#include "look.h"
#include "stacking.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QPointer>
#include <algorithm>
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
    m_color = color;
    applyColors();
}

void TEdit::applyColors()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, look::surface(m_color));
    pal.setColor(QPalette::Text, look::text(Qt::black));
    setPalette(pal);
}

bool TEdit::event(QEvent *event)
{
    if (event->type() == look::changeEvent())
        applyColors();
    return QLineEdit::event(event);
}

namespace {
// Delete arrives with the text "\x7f" on X11; like every other key that types no character it edits.
bool typesCharacters(const QString &text)
{
    const QList<uint> characters = text.toUcs4();
    return !characters.isEmpty() && std::all_of(characters.begin(), characters.end(),
                                                [](uint c) { return c < kBlank || QChar::isPrint(c); });
}
} // namespace

bool TEdit::filtered() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TEdit::characterTyped));
}

std::optional<QString> TEdit::filterTyped(const QString &typed)
{
    QPointer<TEdit> self(this);
    QString admitted;
    for (const uint code : typed.toUcs4()) {
        const char32_t character = code;
        // A composed character stands for what its compatibility form holds ("²" for "2", a full-width
        // digit for the digit); it is kept only when all of that passes the filter.
        QString form = QString::fromUcs4(&character, 1).normalized(QString::NormalizationForm_KC);
        for (QChar &key : form) {
            emit characterTyped(key);
            if (!self)
                return std::nullopt;
            if (key.isNull()) {
                form.clear();
                break;
            }
        }
        admitted += form;
    }
    return admitted;
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    // Ctrl with a letter types the control character of that letter (Ctrl+V is 22), whatever text the
    // platform attaches to the event, so clipboard shortcuts pass a filter as control characters.
    // Enter types a carriage return also where the platform attaches no text to it (the browser).
    const bool controlLetter =
        (event->modifiers() & Qt::ControlModifier) && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z;
    const bool bareEnter =
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->text().isEmpty();
    const QString typed = controlLetter ? QString(QChar(event->key() - Qt::Key_A + 1))
                          : bareEnter   ? QString(QChar(kEnter))
                                        : event->text();
    if (!filtered() || !typesCharacters(typed)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const std::optional<QString> admitted = filterTyped(typed);
    if (!admitted)
        return;
    if (admitted->isEmpty()) {
        event->accept();
        return;
    }
    if (*admitted == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), *admitted, event->isAutoRepeat(),
                       ushort(event->count()));
    QLineEdit::keyPressEvent(&replaced);
}

void TEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (!filtered() || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The committed text is typed text: it passes the filter character by character, and only the
    // printable characters it lets through are inserted.
    std::optional<QString> admitted = filterTyped(event->commitString());
    if (!admitted)
        return;
    admitted->removeIf([](QChar c) { return c.unicode() < kBlank; });
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(*admitted, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void TEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter p(this);
    if (look::highContrast()) {
        // The two pixels of the frame in the ink.
        p.setPen(QPen(look::text(Qt::black), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        return;
    }
    // A sunken two-pixel frame.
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
