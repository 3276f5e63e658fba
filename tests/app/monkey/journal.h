#pragma once

#include <QString>
#include <deque>

// What the runs reached, so the test can tell that the deep states were really exercised.
struct Reached
{
    int tablesOpened = 0;
    int tilesDropped = 0;
    int tasksSolved = 0;
    int solvedWhileHolding = 0;
    int finishedRuns = 0;
    int conversionReports = 0;
    int wrongAnswerReports = 0;
    int notPrimeReports = 0;

    QString summary() const;
};

// Where the monkey stands: its seed, the run, the step of all runs and the step of the run.
struct Position
{
    quint32 seed = 0;
    int run = 0;
    int step = 0;
    int runStep = 0;
};

// The last actions and the first failure, for a report that tells how to replay the run.
class Journal
{
  public:
    void remember(const Position &at, const QString &action);
    // Keeps the first failure only: what follows it is its consequence.
    void fail(const QString &what);
    bool failed() const { return !m_failure.isEmpty(); }
    QString report(const Position &at) const;

  private:
    static constexpr int kRecentActions = 12;

    std::deque<QString> m_recent;
    QString m_failure;
};
