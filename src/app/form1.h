#pragma once

#include "desktop/environment.h"
#include "desktop/formwindow.h"

#include <QWidget>
#include <array>
#include <memory>

class AnswerLine;
class FactorizeWorkspace;
class PrimeFactorTable;
class RunModel;
class SlalomBoard;
class TFormInfo;
class TOvalButton;

// The main window. It composes the panels around the run, owns the window-level buttons, and runs the
// steps that cross panels: the aids back to their start for a new task, and closed once it is solved.
class TForm1 : public TForm
{
    Q_OBJECT

  public:
    explicit TForm1(Environment environment, QWidget *parent = nullptr);
    ~TForm1() override;

    // Whether closing now asks first: while a run is under way that the pupil has not agreed to end.
    bool closingMustAsk() const;

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void FormCreate();
    // Whether the window may close now: a run in progress closes only when the pupil has said so.
    bool FormCloseQuery();
    void OvalButtonEndeClick();
    void OvalButtonInfoClick();
    void Aufgabe();
    // The aids back to their start for the task just posed.
    void resetAidsForTask();
    // A number's workspace button shows while its task is open and its factors are not in the table.
    void showWorkspaceButtons();
    void OvalButtonNaechsteAufgabeClick();
    void OvalButtonPfd1Click();
    void OvalButtonPfd2Click();
    void closeSolvedTask();

    Environment m_environment;
    RunModel *m_run;
    // The pupil has answered the close question with "Ja".
    bool m_closingAgreed = false;
    // Made right after the main window, as start-up makes it; it goes with the main window.
    std::unique_ptr<TFormInfo> m_infoWindow;

    // The buttons that open the workspace of number 0 and of number 1.
    std::array<TOvalButton *, 2> m_workspaceButtons;
    TOvalButton *m_quitButton;
    TOvalButton *m_nextTaskButton;
    TOvalButton *m_infoButton;
    SlalomBoard *m_board;
    FactorizeWorkspace *m_workspace;
    PrimeFactorTable *m_table;
    AnswerLine *m_answerLine;
};
