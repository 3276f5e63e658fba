#pragma once

// The tasks of one run.
constexpr int kTasksPerRun = 10;

// Where the run stands between the tasks: no task posed yet, task n open for its answer, task n
// solved with another to come, or the last task solved. A step outside its stage is refused and
// changes nothing, whichever way it was reached.
class TaskStage
{
  public:
    enum class Stage
    {
        NoTask,
        Open,
        Solved,
        RunFinished
    };

    Stage stage() const { return m_stage; }
    // The task posed last, 1 to kTasksPerRun; 0 before the first.
    int taskNumber() const { return m_taskNumber; }

    bool canPose() const { return m_stage == Stage::NoTask || m_stage == Stage::Solved; }
    bool takesAnswer() const { return m_stage == Stage::Open; }

    // Poses the next task; false where none may be posed (the current one is open, or the run is over).
    [[nodiscard]] bool pose();
    // The open task's answer was right; false where no task is open.
    [[nodiscard]] bool solve();

  private:
    Stage m_stage = Stage::NoTask;
    int m_taskNumber = 0;
};
