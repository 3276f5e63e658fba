// Shows a window exactly as a program starts it, waits until the event loop is idle with the window
// exposed, then prints the seconds since the process started and the resident memory, and quits.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <unistd.h>

#ifdef PROBE_ZERLIX
#include "app/form1.h"
#include "app/startup.h"
#include "widgets/environment.h"
#endif

#ifndef STAY_OPEN
namespace {
double secondsSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = stat.readAll().split(')').last().split(' ');
    const double startTicks = fields.value(20).toDouble(); // field 22 of the whole line
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec / 1e9 - startTicks / double(sysconf(_SC_CLK_TCK));
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}
} // namespace
#endif

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
#ifdef PROBE_ZERLIX
    const std::unique_ptr<TForm1> shown = startZerlix(realEnvironment());
    QWidget &window = *shown;
#else
    QLabel window(QStringLiteral("Zerlix"));
    window.resize(736, 573);
    window.show();
#endif
#ifndef STAY_OPEN
    // Once the window is exposed, a zero timer fires after its first paint has been handled.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!window.windowHandle() || !window.windowHandle()->isExposed())
            return;
        poll.stop();
        QTimer::singleShot(0, [&] {
            std::printf("%.4f %ld\n", secondsSinceProcessStart(), residentKiB());
            // exit() ends the loop without closing the windows, so no close question is asked.
            application.exit(0);
        });
    });
    poll.start(0);
#endif
    return application.exec();
}
