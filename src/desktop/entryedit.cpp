#include "entryedit.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <algorithm>

void commitEdit(QLineEdit *entry, int from, int length, const QString &inserted)
{
    const int size = int(entry->text().size());
    from = std::clamp(from, 0, size);
    length = std::clamp(length, 0, size - from);
    // A selection in the entry would be removed before the commit is placed; the edit says all it removes.
    entry->deselect();
    QInputMethodEvent commit;
    commit.setCommitString(inserted, from - entry->cursorPosition(), length);
    QCoreApplication::sendEvent(entry, &commit);
}
