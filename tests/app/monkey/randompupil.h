#pragma once

#include "controls.h"
#include "dice.h"
#include "journal.h"
#include "pupilinput.h"

class FormFixture;
class QWindow;

// A pupil at the window, acting at random: mischief with the mouse and the keys, and now and then a
// stage further on the road of the task, the keener the more diligent. Whatever goes wrong while it
// acts goes to the journal.
class RandomPupil
{
  public:
    RandomPupil(FormFixture &fixture, const Controls &controls, Dice &dice, Journal &journal,
                Reached &reached, int diligence);

    // One action; gives what was done.
    QString act();

  private:
    // pupil.cpp: mischief
    QString clickOvalButton();
    QString clickButton(QWidget *button);
    QString pressWithoutTheMouse();
    QString clickAnywhere();
    QString typeKeys();
    QString typeIntoFocus(const QString &text);
    QString paste();
    QString tick(const QString &timerName, int ticks);
    QString dragSomething();
    // The pupil's keys, checked for what they change when they reach no visible control.
    QWidget *focusedEntry(QString &how);
    QString clearIfLong(QWidget *entry);
    void press(const Key &key);
    void press(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers = {});
    void pressEnter();
    void selectAllAndDelete();
    QWindow *windowHandle() const;

    // road.cpp: the road of a task
    QString advance();
    QString workspaceStage();
    QString dropIntoTargetRow();
    QString typeRightTableFactorization();
    QString typeRightAnswer();
    void enter(QWidget *entry, const QString &text, QWidget *button);

    FormFixture &m_fixture;
    const Controls &ui;
    Dice &m_dice;
    Journal &m_journal;
    Reached &m_reached;
    const int m_diligence;
};
