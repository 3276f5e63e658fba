#pragma once

class QAccessibleInterface;
class QLineEdit;
class TMemo;

// Entries and text boxes as screen readers ask for their text: every character, word, sentence, line
// and paragraph at every offset, answered without Qt 6.4's boundary search, which never returns at
// the text's end; and the whole text as one run of attributes, so that a line is read to its end.
// A text box reads as its sentences do, not as the layout breaks them (see readingtext.h). An entry
// takes edits from screen readers only while a click could reach it, and then through its filter.
QAccessibleInterface *entryControl(QLineEdit *entry);
QAccessibleInterface *textBoxControl(TMemo *memo);
