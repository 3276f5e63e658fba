/*
 * Gives a window's buttons their keyboard shortcuts. One pass over the list gathers each button's
 * key names for its accessible description and groups the buttons by key. A second pass makes one
 * shortcut per key, which looks for a clickable button only when it is pressed.
 */
#include "buttonshortcuts.h"

#include "clickable.h"

#include <QAbstractButton>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QShortcut>

QList<QKeySequence> quitKeys()
{
    const QKeySequence desktopKey(QStringLiteral("Ctrl+Q"));
#ifdef Q_OS_WASM
    return {QKeySequence(QStringLiteral("Alt+Q")), desktopKey};
#else
    return {desktopKey};
#endif
}

QString germanKeyName(const QKeySequence &key)
{
    return key.toString(QKeySequence::PortableText).replace(QStringLiteral("Ctrl"), QStringLiteral("Strg"));
}

void installButtonShortcuts(QWidget *window, const QList<ButtonShortcut> &shortcuts)
{
    // One QShortcut per key, because Qt reports two enabled ones with the same key as ambiguous
    // and activates neither. The QPointers turn null if a button is deleted before the window.
    QMap<QKeySequence, QList<QPointer<QAbstractButton>>> buttonsByKey;
    QHash<QAbstractButton *, QStringList> keyNames;
    for (const ButtonShortcut &entry : shortcuts) {
        keyNames[entry.button] << germanKeyName(entry.key);
        // Set again for each further key of a button, so the last pass leaves all of them in it.
        entry.button->setAccessibleDescription(
            QStringLiteral("Tastenkürzel %1").arg(keyNames[entry.button].join(QStringLiteral(" oder "))));
        buttonsByKey[entry.key] << entry.button;
    }
    for (auto it = buttonsByKey.cbegin(); it != buttonsByKey.cend(); ++it) {
        auto *shortcut = new QShortcut(it.key(), window);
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
