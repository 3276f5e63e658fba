#pragma once

// Makes the program's own painted controls known to screen readers with a German name and a role:
// the LED clock reads its seconds, pictures and panels their names or captions, an oval button shows
// and can be pressed only while a click could reach it (see clickable.h), the carrier of
// announcements is a notification, a message box is an alert, and the program's windows are windows.
void installAccessibility();

class QWidget;

// A part that only decorates (a line, a gate, a picture whose meaning its panel already says, a word
// its text reads in its place) is not shown to screen readers, so that their review holds only what
// tells the pupil something. Shapes are always decoration.
void hideFromScreenReaders(QWidget *part);
