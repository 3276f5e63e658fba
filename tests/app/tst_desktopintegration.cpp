// The program as a desktop runs it: a dock matches its window to the desktop entry, and large text
// settings scale it up only as far as it fits on the screen with its title bar. The checks on a real X server
// start their own Xvfb (and window manager) and are skipped where those are not installed.
#include "app/displaytexts.h"
#include "app/identity.h"
#include "app/unscramble.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <limits>
#include <memory>
#include <vector>

namespace {
QString desktopEntryValue(const QString &key)
{
    QFile entry(QStringLiteral(ZERLIX_DESKTOP_ENTRY));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString prefix = key + u'=';
    for (const QString &line : QString::fromUtf8(entry.readAll()).split(u'\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return {};
}

QString mainWindowTitle()
{
    return QString::fromStdString(Entschluesseln(DisplayTexts::kStoredTitle, DisplayTexts::kTextKey));
}

// The names of the given tools that are not installed.
QStringList missingTools(const QStringList &tools)
{
    QStringList missing;
    for (const QString &tool : tools) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            missing << tool;
    }
    return missing;
}

// An X server of one test's own, with the programs started on it; they all end with the session.
class XSession
{
  public:
    explicit XSession(const QString &screenSize)
    {
        QProcess *server =
            start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), screenSize + QStringLiteral("x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp"), QStringLiteral("-noreset")});
        // The server writes its display number once it accepts clients. It does not reset when its
        // last client leaves, so what is set on its root window stays for the programs started later.
        while (!server->canReadLine() && server->waitForReadyRead(10000)) {
        }
        const QByteArray number = server->readLine().trimmed();
        if (!number.isEmpty())
            m_display = u':' + QString::fromLatin1(number);
    }

    ~XSession()
    {
        for (auto process = m_processes.rbegin(); process != m_processes.rend(); ++process) {
            (*process)->kill();
            (*process)->waitForFinished();
        }
    }

    bool isUp() const { return !m_display.isEmpty(); }

    QProcess *start(const QString &program, const QStringList &arguments)
    {
        auto &process = m_processes.emplace_back(std::make_unique<QProcess>());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
        process->setProcessEnvironment(environment);
        process->setStandardErrorFile(QProcess::nullDevice());
        process->start(program, arguments);
        return process.get();
    }

    // Runs an X client tool to its end; its output, or an empty text if it failed.
    QString run(const QString &tool, const QStringList &arguments) const
    {
        QProcess process;
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(tool, QStringList{QStringLiteral("-display"), m_display} + arguments);
        if (!process.waitForFinished(10000) || process.exitCode() != 0)
            return {};
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // A property of the program's main window as xprop prints it; empty until it is set.
    QString mainWindowProperty(const char *property) const
    {
        const QString printed = run(QStringLiteral("xprop"), {QStringLiteral("-name"), mainWindowTitle(),
                                                              QString::fromLatin1(property)});
        return printed.contains(u'=') ? printed : QString();
    }

    // What xwininfo tells of the program's main window once it is on the screen; empty before.
    QString shownMainWindowInfo() const
    {
        const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-name"), mainWindowTitle()});
        return info.contains(QStringLiteral("IsViewable")) ? info : QString();
    }

    bool windowManagerRuns() const
    {
        return run(QStringLiteral("xprop"),
                   {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .contains(QStringLiteral("window id"));
    }

  private:
    QString m_display;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

QList<int> numbersIn(const QString &text)
{
    QList<int> numbers;
    for (const QRegularExpressionMatch &match :
         QRegularExpression(QStringLiteral("-?\\d+")).globalMatch(text))
        numbers << match.captured().toInt();
    return numbers;
}

int xwininfoValue(const QString &info, const QString &label)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : std::numeric_limits<int>::min();
}
} // namespace

class TestDesktopIntegration : public QObject
{
    Q_OBJECT

  private slots:
    // On X11 Qt names a window's class after the application; on Wayland the desktop file name is the
    // window's app id. Both must lead a dock to this entry.
    void desktopEntryNamesTheProgramsWindowClass()
    {
        setApplicationIdentity();
        QVERIFY(!desktopEntryValue(QStringLiteral("StartupWMClass")).isEmpty());
        QCOMPARE(desktopEntryValue(QStringLiteral("StartupWMClass")), QGuiApplication::applicationName());
        QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
                 QFileInfo(QStringLiteral(ZERLIX_DESKTOP_ENTRY)).fileName());
    }

    void runningWindowReportsTheEntrysClass()
    {
        const QStringList missing = missingTools({QStringLiteral("Xvfb"), QStringLiteral("xprop")});
        if (!missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("not installed: ") + missing.join(u' ')));
        XSession session(QStringLiteral("1024x768"));
        QVERIFY(session.isUp());
        session.start(QStringLiteral(ZERLIX_PROGRAM), {});
        QTRY_VERIFY_WITH_TIMEOUT(!session.mainWindowProperty("WM_CLASS").isEmpty(), 20000);
        const QString wmClass = session.mainWindowProperty("WM_CLASS");
        // WM_CLASS(STRING) = "instance", "class"
        const QRegularExpressionMatch names =
            QRegularExpression(QStringLiteral("\"([^\"]*)\", \"([^\"]*)\"")).match(wmClass);
        QVERIFY2(names.hasMatch(), qPrintable(wmClass));
        QCOMPARE(names.captured(2), desktopEntryValue(QStringLiteral("StartupWMClass")));
    }

    void wholeFrameLiesOnTheScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QSize>("windowSize");
        // Large text (Xft.dpi 144) asks for a scale of 1.5: kept on a full HD screen, while on a
        // laptop the window with its title bar only fits at 1.25. A netbook has room at 96 dpi.
        QTest::newRow("laptop, large text") << QStringLiteral("1366x768") << 144 << QSize(920, 716);
        QTest::newRow("full HD, large text") << QStringLiteral("1920x1080") << 144 << QSize(1104, 860);
        QTest::newRow("netbook") << QStringLiteral("1024x600") << 96 << QSize(736, 573);
    }

    // Under a window manager the main window, title bar and frame included, lies on the screen and is
    // centred on it.
    void wholeFrameLiesOnTheScreen()
    {
        QFETCH(QString, screen);
        QFETCH(int, dpi);
        QFETCH(QSize, windowSize);
        const QStringList missing = missingTools({QStringLiteral("Xvfb"), QStringLiteral("xprop"),
                                                  QStringLiteral("xwininfo"), QStringLiteral("openbox")});
        if (!missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("not installed: ") + missing.join(u' ')));
        XSession session(screen);
        QVERIFY(session.isUp());
        session.run(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("RESOURCE_MANAGER"),
                     QStringLiteral("8s"), QStringLiteral("-set"), QStringLiteral("RESOURCE_MANAGER"),
                     QStringLiteral("Xft.dpi:\t%1\n").arg(dpi)});
        session.start(QStringLiteral("openbox"), {});
        QTRY_VERIFY_WITH_TIMEOUT(session.windowManagerRuns(), 20000);
        session.start(QStringLiteral(ZERLIX_PROGRAM), {});

        // The window manager maps the window once it has framed and placed it.
        QTRY_VERIFY_WITH_TIMEOUT(!session.shownMainWindowInfo().isEmpty(), 20000);
        const QString info = session.shownMainWindowInfo();
        // Left, right, top and bottom widths of the frame.
        const QList<int> frame = numbersIn(session.mainWindowProperty("_NET_FRAME_EXTENTS").section(u'=', 1));
        QCOMPARE(frame.size(), 4);
        QVERIFY(frame[2] > frame[3]);
        const QSize size(xwininfoValue(info, QStringLiteral("Width")),
                         xwininfoValue(info, QStringLiteral("Height")));
        QCOMPARE(size, windowSize);
        const QRect outer(xwininfoValue(info, QStringLiteral("Absolute upper-left X")) - frame[0],
                          xwininfoValue(info, QStringLiteral("Absolute upper-left Y")) - frame[2],
                          size.width() + frame[0] + frame[1], size.height() + frame[2] + frame[3]);
        const QStringList extent = screen.split(u'x');
        const QRect area(0, 0, extent[0].toInt(), extent[1].toInt());
        const QString where = QStringLiteral("frame %1,%2 %3x%4")
                                  .arg(outer.x())
                                  .arg(outer.y())
                                  .arg(outer.width())
                                  .arg(outer.height());
        QVERIFY2(area.contains(outer), qPrintable(where));
        // Centred up to the rounding between the window's pixels and the screen's at a scale of 1.25.
        QVERIFY2(qAbs(outer.left() - (area.right() - outer.right())) <= 2, qPrintable(where));
        QVERIFY2(qAbs(outer.top() - (area.bottom() - outer.bottom())) <= 2, qPrintable(where));
    }
};

QTEST_MAIN(TestDesktopIntegration)
#include "tst_desktopintegration.moc"
