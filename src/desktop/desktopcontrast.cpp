#include "desktopcontrast.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#endif

namespace {
#ifdef Q_OS_WIN
std::optional<ContrastColors> windowsContrast()
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof(contrast);
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) ||
        !(contrast.dwFlags & HCF_HIGHCONTRASTON))
        return std::nullopt;
    const auto systemColor = [](int index) {
        const COLORREF color = GetSysColor(index);
        return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
    };
    return contrastColorsOn(systemColor(COLOR_WINDOW), systemColor(COLOR_WINDOWTEXT));
}
#else
// A theme or colour scheme named for high contrast ("HighContrast", "HighContrastInverse",
// "BreezeHighContrast", "High Contrast Dark"): whether it is dark, or nullopt for any other name.
std::optional<bool> highContrastName(QString name)
{
    name.remove(u' ').remove(u'-');
    if (!name.contains(QLatin1String("highcontrast"), Qt::CaseInsensitive))
        return std::nullopt;
    return name.contains(QLatin1String("inverse"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String("dark"), Qt::CaseInsensitive);
}

// GNOME's settings are read through GLib's own command-line tool where it is installed, so the program
// needs no GLib at run time and starts as before where there is no GNOME. Empty where unreadable.
QString gnomeSetting(const QString &schema, const QString &key)
{
#if QT_CONFIG(process)
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty())
        return {};
    constexpr int kWaitMilliseconds = 2000;
    QProcess process;
    process.start(gsettings, {QStringLiteral("get"), schema, key});
    if (!process.waitForFinished(kWaitMilliseconds) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    // Strings come quoted: 'HighContrast'.
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed().remove(u'\'');
#else
    Q_UNUSED(schema)
    Q_UNUSED(key)
    return {};
#endif
}

std::optional<ContrastColors> gnomeContrast()
{
    const QString desktopInterface = QStringLiteral("org.gnome.desktop.interface");
    if (gnomeSetting(QStringLiteral("org.gnome.desktop.a11y.interface"), QStringLiteral("high-contrast")) ==
        QLatin1String("true")) {
        const bool dark =
            gnomeSetting(desktopInterface, QStringLiteral("color-scheme")) == QLatin1String("prefer-dark");
        return builtInContrastColors(dark);
    }
    if (const std::optional<bool> dark =
            highContrastName(gnomeSetting(desktopInterface, QStringLiteral("gtk-theme"))))
        return builtInContrastColors(*dark);
    return std::nullopt;
}

// KDE keeps its colour scheme's name and colours in kdeglobals ("255,255,255").
std::optional<ContrastColors> kdeContrast()
{
    const QString file =
        QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("kdeglobals"));
    if (file.isEmpty())
        return std::nullopt;
    const QSettings kdeglobals(file, QSettings::IniFormat);
    const std::optional<bool> dark =
        highContrastName(kdeglobals.value(QStringLiteral("ColorScheme")).toString());
    if (!dark)
        return std::nullopt;
    const auto color = [&kdeglobals](const QString &key) {
        const QStringList rgb = kdeglobals.value(QStringLiteral("Colors:Window/") + key).toStringList();
        return rgb.size() == 3 ? QColor(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt()) : QColor();
    };
    const QColor ground = color(QStringLiteral("BackgroundNormal"));
    const QColor ink = color(QStringLiteral("ForegroundNormal"));
    if (ground.isValid() && ink.isValid())
        return contrastColorsOn(ground, ink);
    return builtInContrastColors(*dark);
}
#endif
} // namespace

std::optional<ContrastColors> desktopContrast()
{
#ifdef Q_OS_WIN
    return windowsContrast();
#else
    if (const std::optional<bool> dark = highContrastName(qEnvironmentVariable("GTK_THEME")))
        return builtInContrastColors(*dark);
    if (std::optional<ContrastColors> kde = kdeContrast())
        return kde;
    return gnomeContrast();
#endif
}
