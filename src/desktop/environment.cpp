/*
 * Builds the Environment from Qt's generator and sleep and the boxes of dialogs.h.
 */
#include "environment.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QThread>
#include <memory>

Environment realEnvironment()
{
    // Shared, so that copies of the function continue one sequence.
    auto generator = std::make_shared<QRandomGenerator>(quint32(QDateTime::currentMSecsSinceEpoch()));
    return Environment{
        [generator](int n) { return int(generator->bounded(n)); },
        [](int milliseconds) { QThread::msleep(ulong(milliseconds)); },
        showMessageBox,
        ::askYesNo,
    };
}
