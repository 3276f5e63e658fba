// Shows a window exactly as a program starts it, waits until the event loop is idle with the window
// exposed and painted, then prints the seconds since the process started, the CPU seconds used by
// then and the resident memory.
// The program's own probe then clicks "Info" like a pupil and adds the milliseconds until the info
// window is first shown and painted; with --start-only it ends after start-up, so a profile of it
// shows the start-up alone.
#include "measure.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>

#ifdef PROBE_ZERLIX
#include "app/form1.h"
#include "app/startup.h"
#include "desktop/environment.h"
#endif

namespace {
// Calls done once the window is exposed and the event loop has handled the paint of its exposure.
void whenPainted(QWidget *window, std::function<void()> done)
{
    auto *poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, window, [window, poll, done] {
        if (!window->windowHandle() || !window->windowHandle()->isExposed())
            return;
        poll->stop();
        poll->deleteLater();
        QTimer::singleShot(0, window, done);
    });
    poll->start(0);
}

#ifdef PROBE_ZERLIX
// Clicks the middle of the named control as the mouse does, on whatever lies on top there. The
// probe links nothing the program does not, Qt's test library included.
void click(QWidget *window, const QString &name)
{
    const QWidget *control = window->findChild<QWidget *>(name);
    const QPoint inWindow = control->mapTo(window, control->rect().center());
    QWidget *onTop = window->childAt(inWindow);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, onTop->mapFrom(window, inWindow), window->mapToGlobal(inWindow),
                          Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          {});
        QApplication::sendEvent(onTop, &event);
    }
}

QWidget *topLevelNamed(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name)
            return window;
    }
    qFatal("no window named %s", qPrintable(name));
}
#endif
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
#ifdef PROBE_ZERLIX
    const std::unique_ptr<TForm1> mainWindow = startZerlix(realEnvironment());
    QWidget *window = mainWindow.get();
#else
    QLabel label(QStringLiteral("Zerlix"));
    label.resize(736, 573);
    label.show();
    QWidget *window = &label;
#endif
#ifdef PROBE_ZERLIX
    QElapsedTimer sinceInfoClick;
#endif
    whenPainted(window, [&] {
        std::printf("%.4f %.4f %ld", secondsSinceProcessStart(), cpuSeconds(), residentKiB());
#ifdef PROBE_ZERLIX
        if (QApplication::arguments().contains(QStringLiteral("--start-only"))) {
            std::printf("\n");
            application.exit(0);
            return;
        }
        sinceInfoClick.start();
        click(window, QStringLiteral("OvalButtonInfo"));
        whenPainted(topLevelNamed(QStringLiteral("FormInfo")), [&] {
            std::printf(" %.1f\n", sinceInfoClick.nsecsElapsed() / 1e6);
            // exit() ends the loop without closing the windows, so no close question is asked.
            application.exit(0);
        });
#else
        std::printf("\n");
        application.exit(0);
#endif
    });
    return application.exec();
}
