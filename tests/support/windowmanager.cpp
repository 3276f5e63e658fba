/*
 * Starts openbox, waits until it reports that it manages the screen, and stops it again on
 * destruction.
 */
#include "support/windowmanager.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QThread>

WindowManager::WindowManager()
{
    if (QGuiApplication::platformName() != u"xcb" || QStandardPaths::findExecutable("openbox").isEmpty())
        return;
    // openbox runs its start-up command once it manages the screen.
    const QString ready = m_dir.filePath(QStringLiteral("ready"));
    m_openbox.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                                QStringLiteral("touch ") + ready});
    m_openbox.waitForStarted();
    const QDeadlineTimer deadline(10000);
    // Ends when the file appears, openbox exits or 10 seconds pass; a failed start only warns.
    while (isRunning() && !QFile::exists(ready) && !deadline.hasExpired())
        QThread::msleep(20);
    if (!QFile::exists(ready))
        qWarning("openbox did not start");
}

WindowManager::~WindowManager()
{
    if (!isRunning())
        return;
    // Asks openbox to quit and gives it up to 5 seconds.
    m_openbox.terminate();
    m_openbox.waitForFinished(5000);
}
