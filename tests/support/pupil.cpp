/*
 * Drives a window through simulated mouse, key and timer events and reads its state back from the
 * widgets. The small steps find a control, click it and send keys to the window's focus; the
 * longer ones chain them into loading numbers, revealing the table, sorting tiles and answering.
 * The task is parsed from its label on the screen, so the label has to show one before a step that
 * needs the numbers or the answer. A missing control, an unreadable task line or a refused tile
 * aborts the program.
 */
#include "support/pupil.h"

#include "support/factorization.h"
#include "support/mouse.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <numeric>

QWidget *Pupil::hitAtMiddleOf(const QWidget *control) const
{
    QWidget *hit = m_window->childAt(control->mapTo(m_window, control->rect().center()));
    return hit ? hit : m_window;
}

void Pupil::click(QWidget *widget) const
{
    // Through the window, so whatever lies on top at that point gets the click.
    const QPoint inWindow = widget->mapTo(m_window, widget->rect().center());
    // The target may be another widget than the one asked for, so the point is converted from the
    // window's coordinates into the target's own.
    QWidget *target = hitAtMiddleOf(widget);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(m_window, inWindow));
}

void Pupil::type(QWidget *entry, const QString &text) const
{
    if (!entry->hasFocus())
        click(entry);
    typeKeys(text);
}

void Pupil::typeKeys(const QString &text) const
{
    // Qt's key codes for Latin letters are those of the capitals, so "a" is sent as Key_A with the
    // text "a"; digits and signs such as "*" pass through toUpper() unchanged.
    for (const QChar c : text) {
        if (c == u'\r')
            pressEnter();
        else if (c == u'\b')
            key(Qt::Key_Backspace, QStringLiteral("\b"));
        else
            key(Qt::Key(c.toUpper().unicode()), QString(c));
    }
}

void Pupil::key(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers) const
{
    QTest::sendKeyEvent(QTest::Click, m_window->windowHandle(), key, text, modifiers);
}

void Pupil::paste(QWidget *entry) const
{
    if (!entry->hasFocus())
        click(entry);
    // Ctrl+V carries the control character 0x16 as its text.
    key(Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
}

namespace {
// Between two keys, as a quick pupil types (the same as in xpupil.py).
const QString kXKeyDelayMs = QStringLiteral("50");

void xdotool(const QStringList &arguments)
{
    // Waits until xdotool ends. A failed start and a crash also give a value other than 0, so they
    // stop the run too.
    if (QProcess::execute(QStringLiteral("xdotool"), arguments) != 0)
        qFatal("xdotool %s failed", qPrintable(arguments.join(u' ')));
}
} // namespace

void Pupil::pressOnXServer(const QStringList &keys)
{
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), kXKeyDelayMs} + keys);
}

void Pupil::typeOnXServer(const QString &text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), kXKeyDelayMs, text});
}

void Pupil::commit(const QString &text) const
{
    QObject *focused = QGuiApplication::focusObject();
    // With nothing in focus the text is dropped silently.
    if (!focused)
        return;
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(focused, &event);
}

int Pupil::tick(const QString &timerName, int n) const
{
    // The timeout signal, not the handler: whichever object handles the ticks gets them.
    auto *timer = control<QTimer>(timerName);
    int delivered = 0;
    // The timer is checked before every tick because a handler may stop it; with n = 5 and a stop
    // during the third tick, 3 is returned.
    for (; delivered < n && timer->isActive(); ++delivered) {
        if (!QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection))
            qFatal("the tick of %s could not be delivered", qPrintable(timerName));
    }
    return delivered;
}

Pupil::ScreenTask Pupil::taskOnScreen() const
{
    static const QRegularExpression line(QStringLiteral("^(ggT|kgV)\\((\\d+);(\\d+)\\) =$"));
    const QRegularExpressionMatch match =
        line.match(control(QStringLiteral("Label5"))->property("text").toString());
    if (!match.hasMatch())
        qFatal("no task line");
    ScreenTask task{
        match.captured(1) == QLatin1String("ggT"), {match.captured(2).toInt(), match.captured(3).toInt()}, 0};
    // For 12 and 18 this gives 6 as ggT and 36 as kgV.
    task.answer =
        task.ggT ? std::gcd(task.numbers[0], task.numbers[1]) : std::lcm(task.numbers[0], task.numbers[1]);
    return task;
}

void Pupil::loadNumber(int k, const QString &row) const
{
    click(k == 0 ? QStringLiteral("OvalButtonPfd1") : QStringLiteral("OvalButtonPfd2"));
    type(control(QStringLiteral("Epfd")), row + u'\r');
    click(QStringLiteral("OvalButtonFertig"));
}

void Pupil::factorize(int k) const
{
    loadNumber(k, primeFactorization(taskOnScreen().numbers[k]));
}

void Pupil::revealTable(const Step &eachTick) const
{
    // eachTick has to run the step it is given: only the ticks move the loop towards the timer's
    // stop. If the timer is not running, nothing happens.
    auto *timer = control<QTimer>(QStringLiteral("Timer1"));
    while (timer->isActive())
        eachTick([this] { tick(QStringLiteral("Timer1"), 1); });
}

void Pupil::openTable(const QString &row0, const QString &row1) const
{
    loadNumber(0, row0);
    loadNumber(1, row1);
    revealTable();
}

void Pupil::sortTiles(int k, const Step &eachMove) const
{
    const QWidget *targetRow = control(k == 0 ? QStringLiteral("STab1") : QStringLiteral("Stab2"));
    int left = targetRow->x() + 2;
    // Tiles are taken in index order, and the first hidden one ends the work, even if others
    // follow it.
    for (QWidget *tile : controls<QWidget>(QStringLiteral("PFaktor[%1]").arg(k))) {
        if (tile->isHidden())
            return;
        const QPoint from = tile->pos();
        const QPoint to(left, targetRow->y() + 1);
        Mouse mouse;
        mouse.grab(tile, Qt::LeftButton);
        // A pupil's hand moves in steps of a few pixels.
        constexpr int kSteps = 16;
        for (int step = 1; step <= kSteps; ++step) {
            // Each point is computed from the start, so rounding does not add up: over 36 pixels,
            // step 3 is at 108 / 16 = 6.75, rounded to 7, and step 16 is exactly at the target.
            const QPoint at = from + (to - from) * step / kSteps;
            eachMove([&mouse, tile, at] { mouse.moveTo(tile, at); });
        }
        mouse.release(tile, Qt::LeftButton);
        // An unchanged top means the tile went back to where it was picked up.
        if (tile->y() == from.y())
            qFatal("tile %s was not taken into its target row", qPrintable(tile->objectName()));
        // Read after the drop, so the place the row gave the tile counts: a tile 14 wide at 100
        // puts the next one at 120.
        left = tile->x() + tile->width() + 6;
    }
}

void Pupil::answerUnderTheTable() const
{
    const ScreenTask task = taskOnScreen();
    type(control(QStringLiteral("ETab")), primeFactorization(task.answer) + u'\r');
    // A single number under the table is taken as the answer and may have solved the task already.
    if (QWidget *answer = control(QStringLiteral("EErgebnis")); answer->isVisible())
        type(answer, QString::number(task.answer) + u'\r');
}

void Pupil::solveTaskWithEveryAid() const
{
    // Both numbers are loaded before the reveal, and the reveal ends before any tile is dragged.
    factorize(0);
    factorize(1);
    revealTable();
    sortTiles(0);
    sortTiles(1);
    answerUnderTheTable();
}

void Pupil::solveTasks(int n) const
{
    for (int solved = 0; solved < n; ++solved) {
        // The click comes before every task but the first, so the last solved task stays on the
        // screen: 3 tasks take 2 clicks.
        if (solved > 0)
            click(QStringLiteral("OvalButtonNaechsteAufgabe"));
        type(control(QStringLiteral("EErgebnis")), QString::number(taskOnScreen().answer) + u'\r');
    }
}

QString Pupil::screen() const
{
    QString text;
    for (const QWidget *w : m_window->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName() == u"LEDDisplay1")
            continue;
        const QRect r = w->geometry();
        // A widget without one of the two text properties adds nothing for it. The text is filled
        // in last, so a "%1" inside it is not taken for a placeholder.
        text += QStringLiteral("%1 %2 %3,%4 %5x%6 %7\n")
                    .arg(w->objectName(), w->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"))
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height())
                    .arg(w->property("text").toString() + w->property("plainText").toString());
    }
    return text;
}
