#pragma once

#include "desktop/buttonshortcuts.h"
#include "desktop/spokenresults.h"
#include "widgets/tpanel.h"

class TEdit;
class TImage;
class TLabel;
class RunModel;
class TOvalButton;
struct Environment;

// The task panel at the top right: the heading, the task line, the answer entry with "OK", and once the
// answer is right the result with a green tick. Its controls show the run's stage (a task open, solved,
// or the run finished), and only an open task takes an answer.
class AnswerLine : public TPanel
{
    Q_OBJECT

  public:
    AnswerLine(RunModel &run, const Environment &environment, QWidget *parent);

    // The keys of the panel's buttons, and what the showing of its result controls means.
    QList<ButtonShortcut> buttonShortcuts() const;
    QList<SpokenResult> spokenResults() const;
    // Writes a number into the entry and checks it as if the pupil had typed it.
    void enterAnswer(int value);

  private:
    // The task just posed, open for its answer.
    void openTask();
    // The answer was right: the result with the tick.
    void showResult();
    void EErgebnisKeyPress(QChar &Key);
    void OvalButtonOkClick();
    void PruefeErg();

    RunModel &m_run;
    const Environment &m_environment;

    TLabel *m_heading;
    TLabel *m_taskLine;
    TEdit *m_answerEntry;
    TOvalButton *m_okButton;
    // The accepted answer, and the frame of its tick.
    TLabel *m_result;
    TPanel *m_resultTick;
};
