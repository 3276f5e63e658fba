#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAbstractButton;
class QWidget;

// A button and the key that clicks it. Each panel names the keys of its own buttons: Alt with a letter
// of the caption, as labelled buttons on a desktop have it; F1 for help, Ctrl+Q to quit, Escape to
// close the info window. No key is one that the entries use for editing.
struct ButtonShortcut
{
    QAbstractButton *button;
    QKeySequence key;
};

// The keys of "Programm beenden", the one that hints name first. Ctrl+Q, as desktop programs quit; in the
// browser first Alt+Q, which every browser passes on to the page, while Firefox and Safari keep Ctrl+Q
// (Cmd+Q) to quit themselves, with every tab and the run in it.
QList<QKeySequence> quitKeys();

// A key as German texts name it ("Strg+Q").
QString germanKeyName(const QKeySequence &key);

// Gives the buttons of a window their keys, and names them in German in each button's accessible
// description ("Tastenkürzel Alt+O"; with two keys "Tastenkürzel Alt+Q oder Strg+Q"). A key clicks its
// button only while a mouse could click it (canBeClicked); otherwise it does nothing. Buttons sharing a
// key are never ambiguous: the key clicks the one that can be clicked now. The buttons keep taking no
// focus and keep their look.
void installButtonShortcuts(QWidget *window, const QList<ButtonShortcut> &shortcuts);
