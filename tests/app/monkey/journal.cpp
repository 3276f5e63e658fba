/*
 * Keeps a bounded trail of the latest actions and one failure text, and turns both with the
 * tallies into text for the test's output.
 */
#include "journal.h"

QString Reached::summary() const
{
    return QStringLiteral(
               "%1 tables opened, %2 tiles dropped, %3 tasks solved, %4 while a button was held, %5 "
               "runs finished; reports: %6 conversion, %7 wrong answer, %8 not prime")
        .arg(tablesOpened)
        .arg(tilesDropped)
        .arg(tasksSolved)
        .arg(solvedWhileHolding)
        .arg(finishedRuns)
        .arg(conversionReports)
        .arg(wrongAnswerReports)
        .arg(notPrimeReports);
}

void Journal::remember(const Position &at, const QString &action)
{
    // The action goes in last, so a "%1" within its own text stays as it is.
    m_recent.push_back(QStringLiteral("step %1: %2").arg(at.step).arg(action));
    // The thirteenth action pushes out the oldest.
    if (int(m_recent.size()) > kRecentActions)
        m_recent.pop_front();
}

void Journal::fail(const QString &what)
{
    // An empty text leaves the journal unfailed, so the result of a check can be passed in as it
    // is.
    if (m_failure.isEmpty())
        m_failure = what;
}

QString Journal::report(const Position &at) const
{
    QString text = QStringLiteral("monkey seed %1, run %2, step %3 (step %4 of the run): %5\nlast actions:\n")
                       .arg(at.seed)
                       .arg(at.run)
                       .arg(at.step)
                       .arg(at.runStep)
                       .arg(m_failure);
    for (const QString &action : m_recent)
        text += QStringLiteral("  %1\n").arg(action);
    text += QStringLiteral("replay with ZERLIX_MONKEY_SEED=%1").arg(at.seed);
    return text;
}
