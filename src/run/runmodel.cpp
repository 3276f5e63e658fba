/*
 * Poses the tasks, judges the answers and words the task for display. The task stage decides first
 * whether a step is allowed. A new task then resets every aid, and a right answer closes them,
 * before the first signal goes out, so receivers find the new state complete.
 */
#include "run/runmodel.h"

RunModel::RunModel(RandomSource random, QObject *parent) : QObject(parent), m_random(std::move(random)) {}

int RunModel::solvedCount() const
{
    const int posed = m_taskStage.taskNumber();
    // An open task is not yet solved: with the third one open the count is 3 - 1 = 2.
    return m_taskStage.takesAnswer() ? posed - 1 : posed;
}

QString RunModel::kind() const
{
    return m_task.IstGgT ? QStringLiteral("ggT") : QStringLiteral("kgV");
}

QString RunModel::factorizationHeading(int k) const
{
    return QStringLiteral("Primfaktordarstellung der Zahl %1").arg(m_task.Zahlen[k]);
}

QString RunModel::factorizationStart(int k) const
{
    return QStringLiteral("%1 =").arg(m_task.Zahlen[k]);
}

QString RunModel::taskText() const
{
    return QStringLiteral("%1(%2;%3)").arg(kind()).arg(m_task.Zahlen[0]).arg(m_task.Zahlen[1]);
}

RunModel::Step RunModel::poseTask()
{
    if (!m_taskStage.pose())
        return Step::Refused;
    m_task = drawTask(m_random);
    // Every aid back to its start.
    m_workspaceStage.close();
    m_workspaceRows.clear();
    m_factors = {};
    m_tableStage = {};
    m_tiles = {};
    emit taskPosed();
    return Step::Taken;
}

RunModel::Answer RunModel::takeAnswer(std::int32_t value)
{
    // A wrong value changes nothing, so the open task can be answered again.
    if (value != m_task.Ergebnis)
        return m_taskStage.takesAnswer() ? Answer::Wrong : Answer::Refused;
    if (!m_taskStage.solve())
        return Answer::Refused;
    const bool workspaceWasOpen = m_workspaceStage.isOpen();
    m_workspaceStage.close();
    m_tableStage.close();
    // Copied before the tile is put back, because the signal still has to name it afterwards.
    const std::optional<TableTiles::Held> held = m_tiles.held();
    if (m_tiles.putBack())
        emit tilePutDown(held->k, held->index);
    emit taskSolved();
    if (workspaceWasOpen)
        emit workspaceClosed();
    return Answer::Right;
}
