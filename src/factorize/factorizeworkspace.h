#pragma once

#include "desktop/buttonshortcuts.h"
#include "desktop/spokenresults.h"
#include "widgets/tpanel.h"

#include <QList>
#include <array>

class RunModel;
class TEdit;
class TImage;
class TLabel;
class TOvalButton;
struct Environment;

// The workspace in which one number of the task is written as a product, row by row, until every
// factor is prime. "fertig" hands the factors of the accepted row on once all of them are prime. The
// run keeps the workspace's stage and its rows; the controls show them, and each step acts only where
// the run allows it. The panel draws its own steps from their outcomes; it closes when the run says so.
class FactorizeWorkspace : public TPanel
{
    Q_OBJECT

  public:
    FactorizeWorkspace(RunModel &run, const Environment &environment, QWidget *parent);

    // Opens number k's workspace at its first row, where the run allows it.
    void open(int k);

    // The keys of the panel's buttons, and what the showing of its result controls means.
    QList<ButtonShortcut> buttonShortcuts() const;
    QList<SpokenResult> spokenResults() const;

  private:
    // The workspace opened for a number of the task, at its first row.
    void Primfaktordarstellung();
    // The row being entered was accepted, or the next row is to be entered.
    void showAcceptedRow();
    void showNextRow();
    void tellFactorsNotPrime();
    void EingabePfd();
    void EpfdKeyPress(QChar &Key);
    void PruefePfd();
    void OvalButtonPruefenClick();
    void OvalButtonWeiterClick();
    void OvalButtonFertigClick();

    RunModel &m_run;
    const Environment &m_environment;

    TLabel *m_heading;
    // The number and "=" before the first row.
    TLabel *m_numberLabel;
    TEdit *m_rowEntry;
    TOvalButton *m_checkButton;
    TOvalButton *m_refineButton;
    TOvalButton *m_finishButton;
    TPanel *m_helpLine;
    // The marks of the row being checked.
    TPanel *m_marks;
    TImage *m_wrongMark;
    TImage *m_rightMark;
    std::array<TLabel *, 5> m_equalsSigns{}; // before rows 1 to 4
    std::array<TLabel *, 5> m_rowTexts{};
};
