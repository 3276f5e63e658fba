// The look is the one the teacher or the desktop asks for: the option and the environment variable
// at start, GNOME's settings (read through gsettings from a key file of the test's own), the GTK theme
// and KDE's colour scheme; and it follows the desktop's setting when the platform reports a change.
#include "desktop/contrastsetting.h"
#include "support/formfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Q_DECLARE_METATYPE has to stand outside any namespace and before the first use; it lets the
// optional travel through the data table as a column and come back out in QFETCH.
Q_DECLARE_METATYPE(std::optional<ContrastColors>)

namespace {
// A GNOME session with a home of the test's own: GNOME's settings in a key file and KDE's kdeglobals
// under it, nothing of the desktop the test runs on.
struct DesktopSettings
{
    // The environment belongs to the whole process and is inherited by the gsettings program, so
    // an object of this type has to exist before anything asks for the look.
    DesktopSettings()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        qputenv("GSETTINGS_BACKEND", "keyfile");
        // The KDE rows run under this value too, so it is their kdeglobals file that makes the
        // difference and not the name of the session.
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        qunsetenv("GTK_THEME");
        qunsetenv(kHighContrastVariable);
    }
    ~DesktopSettings()
    {
        qunsetenv("GTK_THEME");
        qunsetenv(kHighContrastVariable);
    }

    // The file is named relative to the home, and its folders are made first:
    // "glib-2.0/settings/keyfile" needs glib-2.0/settings. A failure ends the program through
    // qFatal, because a QVERIFY in a helper would only leave the helper and let the test go on
    // without its settings.
    void write(const QString &file, const QString &content) const
    {
        QDir(home.path()).mkpath(QFileInfo(file).path());
        QFile out(home.filePath(file));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
            qFatal("cannot write %s", qPrintable(out.fileName()));
        out.write(content.toUtf8());
    }

    // As a member it is built before the constructor's body runs, so its path is valid there. The
    // folder goes with the object, and each data row begins with no settings files.
    QTemporaryDir home;
};

// Asks gsettings for the keys of one GNOME schema. A tool that is missing, does not finish in
// time, crashes or ends with an error all count as not readable, and the GNOME rows are then
// skipped instead of failing.
bool gnomeSchemasReadable()
{
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty())
        return false;
    QProcess keys;
    keys.start(gsettings, {QStringLiteral("list-keys"), QStringLiteral("org.gnome.desktop.a11y.interface")});
    return keys.waitForFinished() && keys.exitStatus() == QProcess::NormalExit && keys.exitCode() == 0;
}

// An optional without a value means that no contrast colours are asked for and the designed look
// stays.
const std::optional<ContrastColors> kDesigned;
const std::optional<ContrastColors> kBlackOnWhite = builtInContrastColors(false);
const std::optional<ContrastColors> kWhiteOnBlack = builtInContrastColors(true);
} // namespace

class TestContrastSetting : public QObject
{
    Q_OBJECT

  private slots:
    void lookIsTheOneAskedFor_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("gtkTheme");
        QTest::addColumn<QString>("gnome");
        QTest::addColumn<QString>("kde");
        QTest::addColumn<std::optional<ContrastColors>>("look");
        // Names the scheme but gives no colours, so the row that expects high contrast from it
        // alone gets the built-in black on white.
        const char *kdeHighContrast = "[General]\nColorScheme=BreezeHighContrast\n";
        const struct
        {
            const char *name;
            bool option;
            const char *variable;
            const char *gtkTheme;
            const char *gnome;
            const char *kde;
            std::optional<ContrastColors> look;
        } cases[] = {
            {"nothing asks", false, "", "", "", "", kDesigned},
            {"the option", true, "", "", "", "", kBlackOnWhite},
            {"the variable", false, "1", "", "", "", kBlackOnWhite},
            {"the variable at 0 overrides the desktop", true, "0", "HighContrast", "", kdeHighContrast,
             kDesigned},
#ifndef Q_OS_WIN
            {"the option takes the desktop's colours", true, "", "HighContrastInverse", "", "",
             kWhiteOnBlack},
            {"GTK theme HighContrast", false, "", "HighContrast", "", "", kBlackOnWhite},
            {"GTK theme HighContrastInverse", false, "", "HighContrastInverse", "", "", kWhiteOnBlack},
            {"a dark GTK theme", false, "", "Adwaita:dark", "", "", kDesigned},
            {"GNOME's high-contrast key", false, "", "",
             "[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n", "", kBlackOnWhite},
            {"GNOME's high contrast in dark style", false, "", "",
             "[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n"
             "[org/gnome/desktop/interface]\ncolor-scheme='prefer-dark'\n",
             "", kWhiteOnBlack},
            {"GNOME's GTK theme", false, "", "", "[org/gnome/desktop/interface]\ngtk-theme='HighContrast'\n",
             "", kBlackOnWhite},
            {"GNOME's usual settings", false, "", "", "[org/gnome/desktop/interface]\ngtk-theme='Adwaita'\n",
             "", kDesigned},
            {"KDE's scheme in its own colours", false, "", "", "",
             "[General]\nColorScheme=BreezeHighContrast\n"
             "[Colors:Window]\nBackgroundNormal=255,255,224\nForegroundNormal=0,0,0\n",
             contrastColorsOn(QColor(255, 255, 224), Qt::black)},
            {"KDE's scheme without colours", false, "", "", "", kdeHighContrast, kBlackOnWhite},
            {"KDE's usual scheme", false, "", "", "", "[General]\nColorScheme=BreezeDark\n", kDesigned},
#endif
        };
        // The list begins with the program's name as a command line does, and the option follows
        // only in rows that set it. A source with an empty text is left unset by the check.
        for (const auto &c : cases) {
            QStringList arguments{QStringLiteral("zerlix")};
            if (c.option)
                arguments << QString::fromLatin1(kHighContrastOption);
            QTest::newRow(c.name) << arguments << QString::fromLatin1(c.variable)
                                  << QString::fromLatin1(c.gtkTheme) << QString::fromLatin1(c.gnome)
                                  << QString::fromLatin1(c.kde) << c.look;
        }
    }

    // The row "the variable at 0 overrides the desktop" shows the order of precedence: the option,
    // the GTK theme and KDE's scheme all ask for high contrast, yet the variable's 0 yields
    // kDesigned.
    void lookIsTheOneAskedFor()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, variable);
        QFETCH(QString, gtkTheme);
        QFETCH(QString, gnome);
        QFETCH(QString, kde);
        QFETCH(std::optional<ContrastColors>, look);
        // Has to come before the qputenv calls below, since its constructor removes both variables
        // again.
        const DesktopSettings desktop;
        if (!variable.isEmpty())
            qputenv(kHighContrastVariable, variable.toUtf8());
        if (!gtkTheme.isEmpty())
            qputenv("GTK_THEME", gtkTheme.toUtf8());
        if (!gnome.isEmpty()) {
            // Asked only in rows with GNOME settings, so the other rows also run where gsettings
            // is not installed.
            if (!gnomeSchemasReadable())
                QSKIP("gsettings or GNOME's schemas are not installed");
            desktop.write(QStringLiteral("glib-2.0/settings/keyfile"), gnome);
        }
        if (!kde.isEmpty())
            desktop.write(QStringLiteral("kdeglobals"), kde);
        // Only the arguments are handed over; the variable, the theme and the settings files are
        // found through the environment prepared above.
        QCOMPARE(requestedContrast(arguments), look);
    }

    // The desktop's setting is read anew at a change of theme; the variable stands in for it here, as
    // it is read the same way on every platform.
    void windowsFollowTheDesktopsChange()
    {
        // Built before the fixture, so the window starts without high contrast, and destroyed
        // after it, so the settings outlive the window.
        const DesktopSettings desktop;
        FormFixture f;
        followRequestedContrast();
        QVERIFY(!look::highContrast());
        // A pixel near the window's corner serves as a sample of its background, kept to compare
        // with after the way there and back.
        const QColor designed = f.window()->grab().toImage().pixelColor(2, 2);

        qputenv(kHighContrastVariable, "1");
        // The event is sent by hand in place of the platform's report. The look is then waited for
        // with QTRY_VERIFY, so it may also change later from the event loop.
        QEvent themeChanged(QEvent::ThemeChange);
        QCoreApplication::sendEvent(f.window(), &themeChanged);
        QTRY_VERIFY(look::highContrast());
        QCOMPARE(f.window()->grab().toImage().pixelColor(2, 2), QColor(Qt::white));

        // The way back matters as much: without the variable the very same colour as at the start
        // must return, not just any look without high contrast.
        qunsetenv(kHighContrastVariable);
        QCoreApplication::sendEvent(f.window(), &themeChanged);
        QTRY_VERIFY(!look::highContrast());
        QCOMPARE(f.window()->grab().toImage().pixelColor(2, 2), designed);
    }
};

QTEST_MAIN(TestContrastSetting)
#include "tst_contrastsetting.moc"
