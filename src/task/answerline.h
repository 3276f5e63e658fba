#pragma once

#include "task/taskstage.h"
#include "widgets/buttonshortcuts.h"
#include "widgets/spokenresults.h"
#include "widgets/tpanel.h"

class TEdit;
class TImage;
class TLabel;
class TOvalButton;
struct Environment;
struct Task;

// The task panel at the top right: the heading, the task line, the answer entry with "OK", and once the
// answer is right the result with a green tick. The line keeps the run's stage (a task open, solved,
// or the run finished); its controls show that stage, and only an open task takes an answer.
class AnswerLine : public TPanel
{
    Q_OBJECT

  public:
    AnswerLine(const Task &task, const Environment &environment, QWidget *parent);

    const TaskStage &stage() const { return m_stage; }
    // Poses the next task, the one the window has drawn, open for its answer; false where the run's
    // stage allows no new task.
    bool openTask();
    // The keys of the panel's buttons, and what the showing of its result controls means.
    QList<ButtonShortcut> buttonShortcuts() const;
    QList<SpokenResult> spokenResults() const;
    // Writes a number into the entry and checks it as if the pupil had typed it.
    void enterAnswer(int value);

  signals:
    // The answer was right; the line shows the result with the tick.
    void answerAccepted();

  private:
    void EErgebnisKeyPress(QChar &Key);
    void OvalButtonOkClick();
    void PruefeErg();

    TaskStage m_stage;
    const Task &m_task;
    const Environment &m_environment;

    TLabel *m_Label4;
    TLabel *m_Label5;
    TEdit *m_EErgebnis;
    TOvalButton *m_OvalButtonOk;
    TLabel *m_Label6;
    TPanel *m_Panel3;
};
