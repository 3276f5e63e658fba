#include "shortcuts.h"

#include "widgets/clickable.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QMap>
#include <QPointer>
#include <QShortcut>
#include <span>

namespace {
struct ButtonKey
{
    const char *button;
    const char *key;
};

// Alt with a letter of the caption, as labelled buttons on a desktop have it; F1 for help and Ctrl+Q to
// quit; Escape closes the info window.
constexpr ButtonKey kMainWindowKeys[] = {
    {"OvalButtonOk", "Alt+O"},     {"OvalButtonNaechsteAufgabe", "Alt+N"}, {"OvalButtonPfd1", "Alt+1"},
    {"OvalButtonPfd2", "Alt+2"},   {"OvalButtonPruefen", "Alt+P"},         {"OvalButtonWeiter", "Alt+W"},
    {"OvalButtonFertig", "Alt+F"}, {"OvalButtonTabPruefen", "Alt+P"},      {"OvalButtonInfo", "F1"},
    {"OvalButtonEnde", "Ctrl+Q"},
};
constexpr ButtonKey kInfoWindowKeys[] = {
    {"OvalButtonFertig", "Esc"},
};

QString germanKeyName(const QKeySequence &key)
{
    return key.toString(QKeySequence::PortableText).replace(QStringLiteral("Ctrl"), QStringLiteral("Strg"));
}
} // namespace

void installButtonShortcuts(QWidget *window)
{
    const std::span<const ButtonKey> keys = window->objectName() == QLatin1String("FormInfo")
                                                ? std::span<const ButtonKey>(kInfoWindowKeys)
                                                : std::span<const ButtonKey>(kMainWindowKeys);
    // One shortcut per key, so that two buttons with the same key are never ambiguous: it clicks the
    // one that can be clicked now.
    QMap<QString, QList<QPointer<QAbstractButton>>> buttonsByKey;
    for (const ButtonKey &entry : keys) {
        auto *button = window->findChild<QAbstractButton *>(QString::fromLatin1(entry.button));
        if (!button) {
            qWarning("installButtonShortcuts: no button named %s", entry.button);
            continue;
        }
        const QString key = QString::fromLatin1(entry.key);
        button->setAccessibleDescription(
            QStringLiteral("Tastenkürzel %1").arg(germanKeyName(QKeySequence(key))));
        buttonsByKey[key] << button;
    }
    for (auto it = buttonsByKey.cbegin(); it != buttonsByKey.cend(); ++it) {
        auto *shortcut = new QShortcut(QKeySequence(it.key()), window);
        shortcut->setAutoRepeat(false);
        QObject::connect(shortcut, &QShortcut::activated, window, [buttons = it.value()] {
            for (const QPointer<QAbstractButton> &button : buttons) {
                if (button && canBeClicked(button)) {
                    button->click();
                    return;
                }
            }
        });
    }
}
