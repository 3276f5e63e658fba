/*
 * Turns a pupil's actions into synthetic mouse and key events on controls looked up by object
 * name. The task is read back from its line on the screen, so the expected factors and answer are
 * worked out here and not asked of the program. A full solution loads both numbers, drives the
 * reveal timer until it stops, drags the tiles and types the answer. An unreadable task line or a
 * tile that stays in its row ends the process through qFatal.
 */
#include "pupil.h"

#include "support/factorization.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <numeric>

void settle()
{
    // Posted events only: the repaints are posted, while the timers' own ticks would blur a measurement.
    QCoreApplication::sendPostedEvents();
}

void Pupil::click(const QString &name) const
{
    QWidget *target = control(name);
    const QPoint inWindow = target->mapTo(m_window, target->rect().center());
    QWidget *onTop = m_window->childAt(inWindow);
    // childAt gives null where no child covers the point; the window itself then takes the click.
    if (!onTop)
        onTop = m_window;
    QTest::mouseClick(onTop, Qt::LeftButton, {}, onTop->mapFrom(m_window, inWindow));
}

void Pupil::type(const QString &name, const QString &text) const
{
    QWidget *entry = control(name);
    for (const QChar c : text)
        QTest::keyClick(entry, c.toLatin1());
}

Pupil::Task Pupil::task() const
{
    static const QRegularExpression line(QStringLiteral("^(ggT|kgV)\\((\\d+);(\\d+)\\) =$"));
    const QRegularExpressionMatch match =
        line.match(control(QStringLiteral("Label5"))->property("text").toString());
    if (!match.hasMatch())
        qFatal("no task line");
    Task task{
        match.captured(1) == QLatin1String("ggT"), {match.captured(2).toInt(), match.captured(3).toInt()}, 0};
    const int ggT = std::gcd(task.numbers[0], task.numbers[1]);
    // Dividing before multiplying keeps the intermediate small: 192 and 288 have ggT 96, so kgV is
    // 192 / 96 * 288 = 576.
    task.answer = task.ggT ? ggT : task.numbers[0] / ggT * task.numbers[1];
    return task;
}

void Pupil::factorize(int k) const
{
    click(QStringLiteral("OvalButtonPfd%1").arg(k + 1));
    type(QStringLiteral("Epfd"), primeFactorization(task().numbers[k]) + u'\r');
    click(QStringLiteral("OvalButtonFertig"));
}

void Pupil::revealTable(const Step &eachTick) const
{
    auto *timer = control<QTimer>(QStringLiteral("Timer1"));
    // Ends only when handling a tick stops the timer; if it is not running on entry, nothing
    // happens.
    while (timer->isActive()) {
        eachTick([timer] {
            // The event the timer's interval would bring, delivered without waiting for it.
            QTimerEvent tick(timer->timerId());
            QCoreApplication::sendEvent(timer, &tick);
        });
    }
}

void Pupil::sortTiles(int k, const Step &eachMove) const
{
    const QWidget *targetRow = control(k == 0 ? QStringLiteral("STab1") : QStringLiteral("Stab2"));
    int left = targetRow->x() + 2;
    for (int i = 0;; ++i) {
        auto *tile = m_window->findChild<QWidget *>(QStringLiteral("PFaktor[%1][%2]").arg(k).arg(i));
        // The first missing or hidden tile marks the end of this number's factors.
        if (!tile || tile->isHidden())
            return;
        const QPoint grab = tile->rect().center();
        const QPoint from = tile->pos();
        const QPoint to(left, targetRow->y() + 1);
        QTest::mousePress(tile, Qt::LeftButton, {}, grab);
        // A pupil's hand moves in steps of a few pixels.
        constexpr int kSteps = 16;
        for (int step = 1; step <= kSteps; ++step) {
            // Computed from the start point each time, so rounding does not add up and step 16
            // lands exactly on the target.
            const QPoint at = from + (to - from) * step / kSteps;
            // Mapped inside the step, because the tile may have moved since the last one and its
            // local coordinates with it.
            eachMove([tile, at, grab] { QTest::mouseMove(tile, tile->mapFromParent(at + grab)); });
        }
        QTest::mouseRelease(tile, Qt::LeftButton, {}, tile->mapFromParent(to + grab));
        if (tile->y() == from.y())
            qFatal("tile %s was not taken into its target row", qPrintable(tile->objectName()));
        // Uses where the tile really came to rest, so the next one starts 6 pixels after its right
        // edge.
        left = tile->x() + tile->width() + 6;
    }
}

void Pupil::answer() const
{
    const Task t = task();
    type(QStringLiteral("ETab"), primeFactorization(t.answer) + u'\r');
    // A single number under the table is taken as the answer and may have solved the task already.
    if (isShown(QStringLiteral("EErgebnis")))
        type(QStringLiteral("EErgebnis"), QString::number(t.answer) + u'\r');
}

void Pupil::solveTask() const
{
    factorize(0);
    factorize(1);
    revealTable();
    sortTiles(0);
    sortTiles(1);
    answer();
}
