#pragma once

#include "factorize/productcheck.h"
#include "factorize/workspacestage.h"
#include "widgets/buttonshortcuts.h"
#include "widgets/spokenresults.h"
#include "widgets/tpanel.h"

#include <QList>
#include <array>
#include <cstdint>

class TEdit;
class TImage;
class TLabel;
class TOvalButton;
struct Environment;
struct Task;

// The workspace in which one number of the task is written as a product, row by row, until every
// factor is prime. "fertig" hands the factors of the accepted row on once all of them are prime. The
// workspace keeps its stage (closed, or the number and row open and whether the row is accepted); its
// controls show that stage, and each step acts only where the stage allows it.
class FactorizeWorkspace : public TPanel
{
    Q_OBJECT

  public:
    FactorizeWorkspace(const Task &task, const Environment &environment, QWidget *parent);

    // The labels of the rows, created once by the main window's creation handler at their place in
    // its order.
    void createWorkspaceLabels();

    const WorkspaceStage &stage() const { return m_stage; }
    // The keys of the panel's buttons, and what the showing of its result controls means.
    QList<ButtonShortcut> buttonShortcuts() const;
    QList<SpokenResult> spokenResults() const;

    // Opens the workspace for number k (0 or 1) of the task at its first row.
    void Primfaktordarstellung(int k);
    void close();
    // A new task: no row of either number has been tested yet.
    void forgetFactors();

    // The values of the pieces of number k's row tested last.
    QList<std::int32_t> faktoren(int k) const;

  signals:
    // "fertig" found every factor of number k's accepted row prime.
    void factorizationFinished(int k, const QList<std::int32_t> &factors);

  private:
    void EingabePfd();
    void EpfdKeyPress(QChar &Key);
    void PruefePfd();
    void OvalButtonPruefenClick();
    void OvalButtonWeiterClick();
    void OvalButtonFertigClick();

    const Task &m_task;
    const Environment &m_environment;

    // The number open (AktZahl) and the row being entered (PfdZeile) with the rest of the stage.
    WorkspaceStage m_stage;
    std::array<std::array<std::int32_t, kMaxFaktoren>, 2> m_Faktoren{};
    std::array<int, 2> m_FaktorAnzahl{};

    TLabel *m_Lpfd1;
    TLabel *m_Lpfd2;
    TEdit *m_Epfd;
    TOvalButton *m_OvalButtonPruefen;
    TOvalButton *m_OvalButtonWeiter;
    TOvalButton *m_OvalButtonFertig;
    TPanel *m_PpfdHelp;
    TPanel *m_Ppruef;
    TImage *m_Ifalsch;
    TImage *m_Irichtig;
    std::array<TLabel *, 5> m_LGleich{}; // rows 1 to 4
    std::array<TLabel *, 5> m_LZeile{};
};
