#pragma once

#include <QString>

class QLineEdit;

// Replaces `length` characters from `from` of the entry's text by `inserted`, committed as an input
// method commits typed text, so that it passes the entry's filter like every typed character.
void commitEdit(QLineEdit *entry, int from, int length, const QString &inserted);
