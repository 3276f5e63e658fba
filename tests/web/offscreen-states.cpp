// Zerlix's main window as the desktop program renders it, started as it starts and worked by a pupil,
// saved as pictures of the states the browser's pictures are compared with: start.png (the first task
// posed), falsch.png (the box for a wrong answer over the window) and workspace.png (the first
// number's workspace open). The pictures are of the window's client area.
// Usage: QT_QPA_PLATFORM=offscreen offscreen-states OUT-FOLDER
#include "app/form1.h"
#include "app/startup.h"
#include "support/pupil.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTest>

namespace {
// The window with every other top-level window of the program painted over it where it lies.
QImage windowWithBoxes(QWidget *window)
{
    QImage picture = window->grab().toImage();
    QPainter painter(&picture);
    for (QWidget *other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible())
            painter.drawPixmap(other->geometry().topLeft() - window->geometry().topLeft(), other->grab());
    }
    return picture;
}

void save(QWidget *window, const QString &file)
{
    if (!windowWithBoxes(window).save(file))
        qFatal("%s could not be written", qPrintable(file));
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 2)
        qFatal("usage: offscreen-states OUT-FOLDER");
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const std::unique_ptr<TForm1> form = startZerlix(realEnvironment());
    if (!QTest::qWaitForWindowExposed(form.get()))
        qFatal("the window was not shown");
    const Pupil pupil(form.get());
    save(form.get(), out.filePath(QStringLiteral("start.png")));

    // "1" is never an answer.
    pupil.type(pupil.control(QStringLiteral("EErgebnis")), QStringLiteral("1\r"));
    QWidget *box = QApplication::activeModalWidget();
    if (!box || !QTest::qWaitForWindowExposed(box))
        qFatal("no box for a wrong answer");
    QTest::qWait(300);
    save(form.get(), out.filePath(QStringLiteral("falsch.png")));
    QTest::keyClick(box, Qt::Key_Return);
    if (!QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }))
        qFatal("the box for a wrong answer stayed open");

    pupil.click(QStringLiteral("OvalButtonPfd1"));
    QTest::qWait(100);
    save(form.get(), out.filePath(QStringLiteral("workspace.png")));
    return 0;
}
