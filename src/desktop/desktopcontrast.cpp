#include "desktopcontrast.h"

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_WASM)
#include <QUrlQuery>
#include <emscripten/val.h>
#include <string>
#else
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <memory>
#include <vector>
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
#elif defined(Q_OS_WASM)
// The page's address chooses the look, as a teacher's link does (?hoher-kontrast, ?hoher-kontrast=0
// for the designed one); otherwise the browser's request for more contrast or forced colours does.
std::optional<ContrastColors> browserContrast()
{
    const emscripten::val window = emscripten::val::global("window");
    const QUrlQuery query(QString::fromStdString(window["location"]["search"].as<std::string>()).mid(1));
    const QString chosen = QStringLiteral("hoher-kontrast");
    if (query.hasQueryItem(chosen)) {
        if (query.queryItemValue(chosen) == QLatin1String("0"))
            return std::nullopt;
        return builtInContrastColors(false);
    }
    const auto asks = [&window](const char *media) {
        return window.call<emscripten::val>("matchMedia", std::string(media))["matches"].as<bool>();
    };
    if (asks("(prefers-contrast: more)") || asks("(forced-colors: active)"))
        return builtInContrastColors(false);
    return std::nullopt;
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

struct GnomeKey
{
    const char *schema;
    const char *key;
};

// GNOME's settings, read through GLib's own command-line tool, so that the program needs no GLib at run
// time; only in a GNOME session, where they mean something, and all at once, so that start-up waits
// for one call. An empty value where a key cannot be read.
QStringList gnomeSettings(std::initializer_list<GnomeKey> keys)
{
    QStringList values;
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    const bool gnomeSession =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QLatin1String("GNOME"), Qt::CaseInsensitive);
    if (!gsettings.isEmpty() && gnomeSession) {
        std::vector<std::unique_ptr<QProcess>> calls;
        for (const GnomeKey &key : keys) {
            calls.push_back(std::make_unique<QProcess>());
            calls.back()->start(gsettings, {QStringLiteral("get"), QString::fromLatin1(key.schema),
                                            QString::fromLatin1(key.key)});
        }
        constexpr int kWaitMilliseconds = 2000;
        for (const auto &call : calls) {
            const bool read = call->waitForFinished(kWaitMilliseconds) &&
                              call->exitStatus() == QProcess::NormalExit && call->exitCode() == 0;
            // Strings come quoted: 'HighContrast'.
            values << (read ? QString::fromUtf8(call->readAllStandardOutput()).trimmed().remove(u'\'')
                            : QString());
        }
    }
    values.resize(qsizetype(keys.size()));
    return values;
}

std::optional<ContrastColors> gnomeContrast()
{
    const QStringList values = gnomeSettings({{"org.gnome.desktop.a11y.interface", "high-contrast"},
                                              {"org.gnome.desktop.interface", "color-scheme"},
                                              {"org.gnome.desktop.interface", "gtk-theme"}});
    if (values[0] == QLatin1String("true"))
        return builtInContrastColors(values[1] == QLatin1String("prefer-dark"));
    if (const std::optional<bool> dark = highContrastName(values[2]))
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
#if defined(Q_OS_WIN)
    return windowsContrast();
#elif defined(Q_OS_WASM)
    return browserContrast();
#else
    if (const std::optional<bool> dark = highContrastName(qEnvironmentVariable("GTK_THEME")))
        return builtInContrastColors(*dark);
    if (std::optional<ContrastColors> kde = kdeContrast())
        return kde;
    return gnomeContrast();
#endif
}
