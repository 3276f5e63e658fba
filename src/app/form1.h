#pragma once

#include "desktop/environment.h"
#include "desktop/formwindow.h"

#include <QWidget>
#include <memory>

class AnswerLine;
class FactorizeWorkspace;
class PrimeFactorTable;
class RunModel;
class SlalomBoard;
class TOvalButton;

// The main window. It composes the panels around the run, owns the window-level buttons, and runs the
// steps that cross panels: the aids back to their start for a new task, and closed once it is solved.
class TForm1 : public TForm
{
    Q_OBJECT

  public:
    explicit TForm1(Environment environment, QWidget *parent = nullptr);
    ~TForm1() override;

    // "Info" shows this window instead of the one made with the main window.
    void setInfoWindow(QWidget *infoWindow) { m_FormInfo = infoWindow; }

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void FormCreate();
    // Whether the window may close: a run in progress closes only when the pupil says so.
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
    void openWorkspace(int k);
    void closeSolvedTask();

    Environment m_environment;
    RunModel *m_run;
    QWidget *m_FormInfo = nullptr;
    std::unique_ptr<QWidget> m_madeInfoWindow;

    TOvalButton *m_OvalButtonPfd1;
    TOvalButton *m_OvalButtonPfd2;
    TOvalButton *m_OvalButtonEnde;
    TOvalButton *m_OvalButtonNaechsteAufgabe;
    TOvalButton *m_OvalButtonInfo;
    SlalomBoard *m_board;
    FactorizeWorkspace *m_workspace;
    PrimeFactorTable *m_table;
    AnswerLine *m_answerLine;
};
