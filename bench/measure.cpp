#include "measure.h"

#include <QCoreApplication>

#include <QFile>
#include <QList>
#include <ctime>
#include <malloc.h>
#include <unistd.h>

double secondsSinceProcessStart()
{
    // The launcher's clock reading just before it started the program (bash's $EPOCHREALTIME) is
    // exact; the kernel's start time below counts in ticks of 10 ms.
    bool launchKnown = false;
    const double launchedAt = qgetenv("BENCH_LAUNCHED_AT").replace(',', '.').toDouble(&launchKnown);
    timespec now{};
    if (launchKnown) {
        clock_gettime(CLOCK_REALTIME, &now);
        return now.tv_sec + now.tv_nsec / 1e9 - launchedAt;
    }
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = stat.readAll().split(')').last().split(' ');
    const double startTicks = fields.value(20).toDouble(); // field 22 of the whole line
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec / 1e9 - startTicks / double(sysconf(_SC_CLK_TCK));
}

double cpuSeconds()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return used.tv_sec + used.tv_nsec / 1e9;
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

long heapInUseKiB()
{
    const struct mallinfo2 heap = mallinfo2();
    return long((heap.uordblks + heap.hblkhd) / 1024);
}

void settle()
{
    // Posted events only: the repaints are posted, while the timers' own ticks would blur a measurement.
    QCoreApplication::sendPostedEvents();
}
