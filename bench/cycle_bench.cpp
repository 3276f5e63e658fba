// Memory over long use: tasks worked with every aid (both workspaces, the table's reveal, every tile
// dragged, the check under the table, the answer), ten to a run and a fresh main window for every
// run, as often as asked (ten thousand by default). Prints how much the heap and the resident memory
// grew between the end of the first ten runs and the end.
#include "app/form1.h"
#include "app/startup.h"
#include "benchenvironment.h"
#include "measure.h"
#include "support/pupil.h"

#include <QApplication>
#include <QTest>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const int tasks = QCoreApplication::arguments().value(1, QStringLiteral("10000")).toInt();
    constexpr int kTasksPerRun = 10;
    constexpr int kWarmUp = 10 * kTasksPerRun;

    std::unique_ptr<TForm1> window = startZerlix(benchEnvironment());
    // The pupil types into the window that has the focus.
    const auto activate = [](QWidget *w) {
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            qFatal("the main window was not activated");
    };
    activate(window.get());
    long heapAfterWarmUp = 0;
    long residentAfterWarmUp = 0;
    const double start = cpuSeconds();
    for (int task = 1; task <= tasks; ++task) {
        const Pupil pupil(window.get());
        pupil.solveTaskWithEveryAid();
        settle();
        if (task % kTasksPerRun != 0) {
            pupil.click(QStringLiteral("OvalButtonNaechsteAufgabe"));
        } else {
            window = std::make_unique<TForm1>(benchEnvironment({}, quint32(task)));
            window->show();
            activate(window.get());
        }
        if (task == kWarmUp) {
            heapAfterWarmUp = heapInUseKiB();
            residentAfterWarmUp = residentKiB();
        }
    }
    std::printf("cycles %d heap-growth-kib %ld resident-growth-kib %ld cpu-ms-per-task %.2f\n", tasks,
                heapInUseKiB() - heapAfterWarmUp, residentKiB() - residentAfterWarmUp,
                (cpuSeconds() - start) * 1000 / tasks);
    return 0;
}
