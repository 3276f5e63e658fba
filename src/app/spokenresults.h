#pragma once

class QWidget;

// Lets screen readers speak the outcome of every check in the main window the moment the program
// shows it: the right and wrong marks of a workspace row and of the table check, the tick of a right
// answer, and a number whose prime factors "fertig" has put into the table. The focus stays where it
// is. Message boxes need nothing here: they are alerts that screen readers read by themselves.
void installSpokenResults(QWidget *mainWindow);
