#pragma once

#include "controls.h"
#include "journal.h"

#include <set>

class FormFixture;

// What must hold after every action of the pupil: no box left open, the window open until the tenth
// task, only the expected messages, and the window showing what the run keeps: the task line, the
// board, the workspace and the table each in a state the program can be in and agreeing with the run.
// Messages are counted into what the runs reached, then forgotten.
class Invariants
{
  public:
    Invariants(FormFixture &fixture, const Controls &controls, Reached &reached);

    // Notes what an action must not change unasked.
    void beforeAction();
    // Gives the first invariant broken, or nothing.
    QString check();

  private:
    QString checkMessages();
    QString checkStagesShown();
    QString checkTask();
    QString checkBoard();
    QString checkWorkspace();
    QString checkTable();

    FormFixture &m_fixture;
    const Controls &ui;
    Reached &m_reached;
    int m_questionsBefore = 0;
    // Each task counts once, when its answer is accepted.
    unsigned m_countedSolved = 0;
    std::set<int> m_tasksAnsweredRight;
};
