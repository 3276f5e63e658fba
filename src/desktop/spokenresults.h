#pragma once

#include <QList>
#include <QString>

class QWidget;

// A control whose showing tells the outcome of a check, and what that means, said as the pupil should
// hear it; "%1" stands for the number that the control's caption ("12 =") shows.
struct SpokenResult
{
    QWidget *control;
    QString meaning;
};

// Lets screen readers speak the outcome of every check the moment the program shows it. Each panel
// names its own results: the right and wrong marks of a workspace row and of the table check, the
// tick of a right answer, and a number whose prime factors "fertig" has put into the table. The focus
// stays where it is. Message boxes need nothing here: they are alerts that screen readers read by
// themselves.
void installSpokenResults(QWidget *window, const QList<SpokenResult> &results);
