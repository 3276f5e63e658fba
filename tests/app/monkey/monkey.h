#pragma once

#include "dice.h"
#include "journal.h"

#include <memory>

// Random pupils at fresh main windows, one run after another, with the invariants checked after every
// action. A run ends when the window closes, some steps after its tenth task, or when it takes too
// long to get there.
class Monkey
{
  public:
    explicit Monkey(quint32 seed);
    ~Monkey();

    // Runs until the step or time budget is spent; gives the failure report, or nothing.
    QString run(int stepBudget, qint64 milliseconds);

    Reached reached;

  private:
    struct Run;

    void startRun();
    void endRun();
    // Counts what the last action reached.
    void noteProgress();

    Dice m_dice;
    Journal m_journal;
    Position m_at;
    std::unique_ptr<Run> m_current;
};
