/*
 * Keeps track of the line edits that can take text and signals when the picture changes.
 * Application-wide events, focus changes and the watched entries' own signals only start
 * m_pending, whose timeout runs report once for the whole burst. report takes a new snapshot,
 * compares it with m_reported and emits changed if they differ. focus and edit look their entry up
 * by name among those that can take text, act on it and then report without waiting.
 */
#include "textentries.h"

#include "entryedit.h"

#include <QApplication>
#include <QLineEdit>
#include <algorithm>

TextEntries::TextEntries(QObject *parent) : QObject(parent)
{
    m_pending.setSingleShot(true);
    // An interval of 0 fires once the events already waiting are handled, and starting it again
    // before that does not add a second timeout.
    m_pending.setInterval(0);
    connect(&m_pending, &QTimer::timeout, this, [this] { report(false); });
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, &m_pending, qOverload<>(&QTimer::start));
    // The first report: the entries as they are.
    m_pending.start();
}

TextEntries::~TextEntries()
{
    qApp->removeEventFilter(this);
}

bool TextEntries::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::EnabledChange:
    case QEvent::ReadOnlyChange:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ZOrderChange:
        // Windows that are not widgets also pass through the application's filter and are ignored.
        if (watched->isWidgetType())
            m_pending.start();
        break;
    default:
        break;
    }
    // The filter only observes; returning true would keep the event from its receiver.
    return false;
}

QList<QLineEdit *> TextEntries::takingText() const
{
    QWidget *window = QApplication::activeWindow();
    QWidget *modal = QApplication::activeModalWidget();
    // A modal window other than the active one blocks input, so nothing can take text.
    if (!window || (modal && modal != window))
        return {};
    QList<QLineEdit *> entries = window->findChildren<QLineEdit *>();
    // An entry scrolled out of its parent counts as visible, but its visible region is empty.
    entries.removeIf([](const QLineEdit *entry) {
        return !entry->isVisible() || !entry->isEnabled() || entry->isReadOnly() ||
               entry->visibleRegion().isEmpty();
    });
    return entries;
}

QLineEdit *TextEntries::entry(const QString &name) const
{
    const QList<QLineEdit *> entries = takingText();
    // Among entries of the same name the first one found wins.
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&name](const QLineEdit *entry) { return entry->objectName() == name; });
    return found == entries.end() ? nullptr : *found;
}

QList<TextEntries::Entry> TextEntries::describe(const QList<QLineEdit *> &takingText)
{
    QList<Entry> entries;
    for (QLineEdit *entry : takingText) {
        const QRect shown = entry->visibleRegion().boundingRect();
        // Without a selection the line edit's start would be -1, so the cursor's position stands
        // in, with length 0.
        const int selectionStart =
            entry->hasSelectedText() ? entry->selectionStart() : entry->cursorPosition();
        entries.append({entry->objectName(), QRect(entry->mapToGlobal(shown.topLeft()), shown.size()),
                        entry->text(), entry->cursorPosition(), selectionStart,
                        int(entry->selectedText().size()), entry->hasFocus()});
    }
    return entries;
}

QList<TextEntries::Entry> TextEntries::entries() const
{
    return describe(takingText());
}

void TextEntries::watch(QLineEdit *entry)
{
    // report passes the same entries again and again; connecting twice would double the signals.
    if (m_watched.contains(entry))
        return;
    m_watched.insert(entry);
    connect(entry, &QLineEdit::textChanged, &m_pending, qOverload<>(&QTimer::start));
    connect(entry, &QLineEdit::cursorPositionChanged, &m_pending, qOverload<>(&QTimer::start));
    connect(entry, &QLineEdit::selectionChanged, &m_pending, qOverload<>(&QTimer::start));
    // The pointer serves only as a key here. If it stayed, a later entry at the same address would
    // pass for watched and never be connected.
    connect(entry, &QObject::destroyed, this, [this, entry] { m_watched.remove(entry); });
}

void TextEntries::report(bool evenIfUnchanged)
{
    // This report covers whatever was pending, so a second one is not needed.
    m_pending.stop();
    const QList<QLineEdit *> taking = takingText();
    for (QLineEdit *entry : taking)
        watch(entry);
    QList<Entry> now = describe(taking);
    if (now == m_reported && !evenIfUnchanged)
        return;
    // Stored before the signal, so a slot that causes another report compares with the new state.
    m_reported = std::move(now);
    emit changed();
}

bool TextEntries::focus(const QString &name)
{
    QLineEdit *target = entry(name);
    if (!target)
        return false;
    if (!target->hasFocus()) {
        // With the mouse as reason the line edit does not select its whole text, as it would on
        // Tab.
        target->setFocus(Qt::MouseFocusReason);
        target->end(false);
    }
    report(true);
    return true;
}

bool TextEntries::edit(const QString &name, int from, int length, const QString &inserted)
{
    QLineEdit *target = entry(name);
    if (!target)
        return false;
    // Unlike focus, this leaves the cursor alone, since the edit names its own position.
    if (!target->hasFocus())
        target->setFocus(Qt::MouseFocusReason);
    commitEdit(target, from, length, inserted);
    // Also when the filter refused the text: the page's input holds it and must be set back.
    report(true);
    return true;
}
