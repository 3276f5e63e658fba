#pragma once

class QWidget;

// Gives the oval buttons of a window (the main window "Form1" or the info window "FormInfo") keyboard
// shortcuts, and names each shortcut in German in its button's accessible description:
//
//   Alt+O "OK", Alt+N "Nächste Aufgabe", Alt+1 and Alt+2 the workspace of the first and second number,
//   Alt+P "Prüfen" (in the workspace and under the table), Alt+W "weiter zerlegen", Alt+F "fertig",
//   F1 "Info", Ctrl+Q "Programm beenden"; Escape "Fenster schließen" in the info window.
//
// A shortcut clicks its button only while a mouse could click it (canBeClicked); otherwise the key does
// nothing. The buttons keep taking no focus and keep their look. No
// shortcut is a key that the entries use for editing.
void installButtonShortcuts(QWidget *window);
