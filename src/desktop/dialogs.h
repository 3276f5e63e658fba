#pragma once

#include <QString>
#include <functional>

class QWidget;

enum class MessageIcon
{
    None,
    Warning,
    Error
};

// The boxes are modal to the whole program but return at once: a browser cannot wait for the pupil
// inside a handler, so the program never does, and what follows a box runs once it is closed.

// A modal box with one "OK" button; `closed`, if given, runs when the pupil has closed it.
void showMessageBox(QWidget *parent, const QString &caption, const QString &text, MessageIcon icon,
                    std::function<void()> closed);
// A modal warning question centred on the screen with "&Ja" (default, Enter) and "&Nein" (Escape);
// `answered` gets whether the pupil chose "Ja".
void askYesNo(QWidget *parent, const QString &caption, const QString &text,
              std::function<void(bool yes)> answered);
