#pragma once

#include "dice.h"

#include <QString>

struct Task;

// A key as a pupil presses it, with the text X11 attaches to it, or text that a dead key or an input
// method commits.
struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    QString name;
    bool committed = false;
};

// Any key a pupil may hit: digits most often, then stars, letters, odd characters, committed text and
// the editing and clipboard keys.
Key randomKey(Dice &dice);
// Text for the clipboard: numbers at and beyond the edges of what the program reads, right and wrong
// factorizations of the task's numbers, or a random jumble.
QString nastyText(Dice &dice, const Task &task);

QList<int> primeFactors(int n);
QString product(const QList<int> &factors, const QString &separator = QStringLiteral("*"));
// The text in quotes for a report, shortened when long.
QString shortened(const QString &text);
