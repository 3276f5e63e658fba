/*
 * Each step checks its guard before changing anything.
 */
#include "task/taskstage.h"

bool TaskStage::pose()
{
    if (!canPose())
        return false;
    ++m_taskNumber;
    m_stage = Stage::Open;
    return true;
}

bool TaskStage::solve()
{
    if (!takesAnswer())
        return false;
    // Task 9 gives Solved, task 10 gives RunFinished.
    m_stage = m_taskNumber < kTasksPerRun ? Stage::Solved : Stage::RunFinished;
    return true;
}
