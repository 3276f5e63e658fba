// The work behind what moves on the screen, on the largest table the program can make (two numbers
// of seven prime factors each): the CPU time of a tick of the table's reveal and of a mouse move of a
// dragged tile, each with the repaint it causes, and what a tick of the seconds clock repaints.
#include "app/form1.h"
#include "app/startup.h"
#include "benchenvironment.h"
#include "measure.h"
#include "support/factorization.h"
#include "support/pupil.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {
// The random draws that pose ggT(192;288): 2*2*2*2*2*2*3 and 3*2*2*2*2*2*3.
const QList<int> kLargestTask = {0, 4, 0, 0, 0, 0, 0, 0, 1, 4, 0, 0, 0, 0, 0, 0, 1};

// CPU milliseconds of each measured step, the repaint it causes included.
struct Costs
{
    QList<double> ms;

    void operator()(const std::function<void()> &step)
    {
        const double start = cpuSeconds();
        step();
        settle();
        ms << (cpuSeconds() - start) * 1000;
    }
    double median() const
    {
        QList<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.value(sorted.size() / 2);
    }
    double max() const { return *std::max_element(ms.begin(), ms.end()); }
};

// Names the widgets that receive a paint event.
class PaintLog : public QObject
{
  public:
    QStringList painted;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted << watched->objectName();
        return false;
    }
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const std::unique_ptr<TForm1> window = startZerlix(benchEnvironment(kLargestTask));
    // The pupil types into the window that has the focus.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qFatal("the main window was not activated");
    settle();
    const Pupil pupil(window.get());
    for (const int number : pupil.taskOnScreen().numbers) {
        if (primeFactorization(number).count(u'*') != 6)
            qFatal("the task is not the largest one: %d", number);
    }

    PaintLog log;
    application.installEventFilter(&log);
    Costs clockTick;
    auto *clock = pupil.control<QTimer>(QStringLiteral("Timer2"));
    clockTick([clock] {
        QTimerEvent tick(clock->timerId());
        QCoreApplication::sendEvent(clock, &tick);
    });
    application.removeEventFilter(&log);

    pupil.factorize(0);
    pupil.factorize(1);
    settle();
    Costs revealTick;
    pupil.revealTable(std::ref(revealTick));
    Costs dragMove;
    pupil.sortTiles(0, std::ref(dragMove));
    pupil.sortTiles(1, std::ref(dragMove));

    std::printf("reveal-tick-ms %.2f %.2f %lld\n", revealTick.median(), revealTick.max(),
                revealTick.ms.size());
    std::printf("drag-move-ms %.2f %.2f %lld\n", dragMove.median(), dragMove.max(), dragMove.ms.size());
    std::printf("clock-tick-ms %.2f %s\n", clockTick.max(), qPrintable(log.painted.join(u',')));
    return 0;
}
