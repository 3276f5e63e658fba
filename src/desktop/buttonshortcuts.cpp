#include "buttonshortcuts.h"

#include "clickable.h"

#include <QAbstractButton>
#include <QMap>
#include <QPointer>
#include <QShortcut>

namespace {
QString germanKeyName(const QKeySequence &key)
{
    return key.toString(QKeySequence::PortableText).replace(QStringLiteral("Ctrl"), QStringLiteral("Strg"));
}
} // namespace

void installButtonShortcuts(QWidget *window, const QList<ButtonShortcut> &shortcuts)
{
    QMap<QKeySequence, QList<QPointer<QAbstractButton>>> buttonsByKey;
    for (const ButtonShortcut &entry : shortcuts) {
        entry.button->setAccessibleDescription(
            QStringLiteral("Tastenkürzel %1").arg(germanKeyName(entry.key)));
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
