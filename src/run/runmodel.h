#pragma once

#include "task/taskgen.h"
#include "task/taskstage.h"
#include "widgets/randomsource.h"

#include <QObject>
#include <QString>
#include <cstdint>

// One run of ten tasks, without any window: the task posed, where the run stands and how many tasks
// are solved, and the rules that join the panels. The panels draw from it when it signals a change.
// Each step returns its outcome; a refused step changes nothing.
class RunModel : public QObject
{
    Q_OBJECT

  public:
    explicit RunModel(RandomSource random, QObject *parent = nullptr);

    const Task &task() const { return m_task; }
    const TaskStage &taskStage() const { return m_taskStage; }
    // The tasks solved so far, 0 to kTasksPerRun.
    int solvedCount() const;
    // What the task asks for, "ggT" or "kgV", and the task as written, "ggT(12;18)".
    QString kind() const;
    QString taskText() const;
    // Closing asks first unless the run is finished, so that no task in progress is lost unasked.
    bool closingMustAsk() const { return m_taskStage.stage() != TaskStage::Stage::RunFinished; }

    enum class Step
    {
        Refused,
        Taken
    };
    // Draws the next task and opens it for its answer; refused while a task is open or the run is over.
    [[nodiscard]] Step poseTask();

    enum class Answer
    {
        Refused, // no task is open
        Wrong,
        Right
    };
    // The pupil's answer to the open task; a right one solves it.
    [[nodiscard]] Answer takeAnswer(std::int32_t value);

  signals:
    void taskPosed();
    void taskSolved();

  private:
    RandomSource m_random;
    Task m_task;
    TaskStage m_taskStage;
};
