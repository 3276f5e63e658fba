#pragma once

#include <QString>

class QWidget;

enum class MessageIcon
{
    None,
    Warning,
    Error
};

// A modal box with one "OK" button.
void showMessageBox(QWidget *parent, const QString &caption, const QString &text, MessageIcon icon);
// A modal warning question centred on the screen with "&Ja" (default, Enter) and "&Nein" (Escape).
bool askYesNo(QWidget *parent, const QString &caption, const QString &text);
