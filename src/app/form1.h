#pragma once

#include "task/taskgen.h"
#include "widgets/environment.h"
#include "widgets/formwindow.h"

#include <QList>
#include <QWidget>
#include <cstdint>
#include <memory>

class AnswerLine;
class FactorizeWorkspace;
class PrimeFactorTable;
class SlalomBoard;
class TOvalButton;

// The main window. It composes the panels, owns the window-level buttons and the task, and runs the
// steps that cross panels: posing a task, handing a finished factorization to the table, and a right
// answer closing the aids and advancing the board.
class TForm1 : public TForm
{
    Q_OBJECT

  public:
    explicit TForm1(Environment environment, QWidget *parent = nullptr);
    ~TForm1() override;

    // "Info" shows this window instead of the one made with the main window.
    void setInfoWindow(QWidget *infoWindow) { m_FormInfo = infoWindow; }

    const Task &task() const { return m_task; }
    // The number of the task posed (AufgabenNr), 1 to 10.
    int aufgabenNr() const;

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void FormCreate();
    void FormCloseQuery(bool &CanClose);
    void OvalButtonEndeClick();
    void OvalButtonInfoClick();
    void Aufgabe();
    void OvalButtonNaechsteAufgabeClick();
    void OvalButtonPfd1Click();
    void OvalButtonPfd2Click();
    void openWorkspace(int k);
    void handOverFactorization(int k, const QList<std::int32_t> &factors);
    void closeSolvedTask();

    Environment m_environment;
    Task m_task;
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
