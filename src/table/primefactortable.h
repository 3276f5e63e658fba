#pragma once

#include "desktop/buttonshortcuts.h"
#include "desktop/spokenresults.h"
#include "factorize/productcheck.h"
#include "table/tiledrag.h"
#include "widgets/tpanel.h"

#include <QList>
#include <array>
#include <cstdint>

class QTimer;
class RunModel;
class TEdit;
class TImage;
class TLabel;
class TMemo;
class TOvalButton;
class TShape;
struct Environment;

// The prime factor table: the prime factors of both numbers as tiles (blue for the first, red for the
// second) in their source rows; once both numbers are loaded the panel grows open, the tiles can be
// dragged into their sorted target rows, and the factorization of the answer can be checked under them.
// The run keeps the table's stage (which numbers are loaded, how far the reveal has run), where the
// tiles stand, the target rows and the tile being moved; the panel shows them when the run signals.
class PrimeFactorTable : public TPanel
{
    Q_OBJECT

  public:
    PrimeFactorTable(RunModel &run, const Environment &environment, QWidget *parent);

    // A new task: the table hidden and collapsed, every tile and dot back in its source row.
    void resetForTask();
    // The keys of the panel's buttons, and what the showing of its result controls means.
    QList<ButtonShortcut> buttonShortcuts() const;
    QList<SpokenResult> spokenResults() const;
    // The task is solved: the table hides, and nothing in it acts until the next task.
    void closeForSolvedTask();
    // Ends a drag whose release will never come (a modal box or another window took the mouse) as a
    // refused drop.
    void cancelDrag();

  signals:
    // The check under the table found a single number that is the task's answer.
    void answerFound(int value);

  private:
    void createTilesAndDots();
    // The factors of number k have come into the table: its tiles in its source row.
    void loadFactorization(int k);
    // Both numbers are loaded: the reveal starts and the tiles become draggable.
    void openTable();
    void Timer1Timer();
    void ETabKeyPress(QChar &Key);
    void OvalButtonTabPruefenClick();
    void PruefeTab();

    // A tile is picked up: the hint goes, and its number's target row shows its frame.
    void showPickedUp(int k);
    void showMoved(int k, int i);
    // A tile has come to rest: number k's tiles and the dots of its target row where the run has them.
    void showPutDown(int k);
    void setTilesFocusable(bool focusable);
    void nameTile(int k, int i);

    RunModel &m_run;
    const Environment &m_environment;

    // Per number (0 blue, 1 red): its label "12 =" and the frame of its target row.
    std::array<TLabel *, 2> m_numberLabels;
    std::array<TShape *, 2> m_targetFrames;
    // The check under the table: the line above it, "ggT:" or "kgV:", the entry of the answer's
    // factorization, "Prüfen" and its marks.
    TShape *m_checkLine;
    TLabel *m_checkKind;
    TEdit *m_checkEntry;
    TOvalButton *m_checkButton;
    TPanel *m_checkMarks;
    TImage *m_wrongMark;
    TImage *m_rightMark;
    TPanel *m_helpLine;
    // The hint beside the source rows until the first tile is picked up.
    TImage *m_hintArrow;
    TMemo *m_hintText;
    QTimer *m_revealTimer;
    TileDrag::Tiles m_tiles{};
    std::array<std::array<TShape *, kMaxFaktoren>, 2> m_dots{};
    TileDrag *m_drag;
};
