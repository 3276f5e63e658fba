#pragma once

#include "desktop/buttonshortcuts.h"
#include "desktop/spokenresults.h"
#include "factorize/productcheck.h"
#include "table/tileorder.h"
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
// The run keeps the table's stage (which numbers are loaded, how far the reveal has run); the table
// keeps its target rows. Its controls show them, and each step acts only where the stage allows it.
class PrimeFactorTable : public TPanel
{
    Q_OBJECT

  public:
    PrimeFactorTable(RunModel &run, const Environment &environment, QWidget *parent);

    // The tiles and dots, created once by the main window's creation handler at their place in its order.
    void createTilesAndDots();

    // A new task: the table hidden and collapsed, every tile and dot back in its source row.
    void resetForTask();
    // The keys of the panel's buttons, and what the showing of its result controls means.
    QList<ButtonShortcut> buttonShortcuts() const;
    QList<SpokenResult> spokenResults() const;
    // The task is solved: the table hides, and nothing in it acts until the next task.
    void closeForSolvedTask();

    // A tile's press; public so that the guard against a sender that is no tile can be tested.
    void NewMouseDown(QObject *Sender, Qt::MouseButton Button, int X, int Y);
    // Ends a drag whose release will never come (a modal box or another window took the mouse) as a
    // refused drop.
    void cancelDrag();

    int rechterRand() const { return m_RechterRand; }
    // The tile indices of number k's target row, from left to right.
    QList<int> zielFolge(int k) const;
    // The button holding a tile; NoButton while no tile is held.
    Qt::MouseButton dragButton() const { return m_DragButton; }

  signals:
    // The check under the table found a single number that is the task's answer.
    void answerFound(int value);

  private:
    // The factors of number k have come into the table: its tiles in its source row.
    void loadFactorization(int k);
    // Both numbers are loaded: the reveal starts and the tiles become draggable.
    void openTable();
    void Timer1Timer();
    void ETabKeyPress(QChar &Key);
    void OvalButtonTabPruefenClick();
    void PruefeTab();
    void NewMouseMove(QObject *Sender, int X, int Y);
    void NewMouseMoveNix(QObject *Sender, int X, int Y);
    void NewMouseUp(QObject *Sender, Qt::MouseButton Button, int X, int Y);
    // Keys of a tile while the table is open, for pupils who cannot drag: they pick it up, move it and
    // put it down through the same steps as the mouse.
    bool tileKeyPress(TPanel *tile, const QKeyEvent &key);

    struct TilePlace
    {
        int k; // the number
        int i; // the tile's index
    };
    std::optional<TilePlace> findTile(const QObject *sender) const;
    TShape *targetFrame(int k) const;
    void releaseTile(TPanel *tile);
    void setTilesFocusable(bool focusable);
    // Tile i of number k stands in its target row, the lower one (otherwise in its source row).
    bool inTargetRow(int k, int i) const;
    void nameTile(int k, int i);
    enum class Drop
    {
        Placed,
        Refused // the tile went back to where it was picked up
    };
    // Tile i of number k has come to rest after a drop: its name says its row, and a pupil who put it
    // down by keyboard hears where it went.
    void tileCameToRest(int k, int i, Drop drop, bool byKeyboard);

    RunModel &m_run;
    const Environment &m_environment;

    int m_RechterRand = 0;
    // Per number, its target row from left to right (ZielFolge, ZielAnzahl tiles).
    std::array<TargetRow, 2> m_ZielFolge{};
    int m_DragX = 0;
    int m_DragY = 0;
    int m_DragTop = 0;
    int m_DragLeft = 0;
    // The tile held and the button whose press started its drag; presses and releases of other
    // buttons are ignored until that one is released.
    TPanel *m_DragTile = nullptr;
    Qt::MouseButton m_DragButton = Qt::NoButton;
    // The tile held was picked up with the keyboard; the mouse takes precedence over it.
    bool m_DragByKeyboard = false;

    TLabel *m_LTab1;
    TLabel *m_LTab2;
    TShape *m_STab1;
    TShape *m_Stab2;
    TShape *m_Stab3;
    TLabel *m_LTab3;
    TEdit *m_ETab;
    TOvalButton *m_OvalButtonTabPruefen;
    TPanel *m_PpruefTab;
    TImage *m_ITabFalsch;
    TImage *m_ITabRichtig;
    TPanel *m_PtabHelp;
    TImage *m_IPfeil;
    TMemo *m_Memo1;
    QTimer *m_Timer1;
    std::array<std::array<TPanel *, kMaxFaktoren>, 2> m_PFaktor{};
    std::array<std::array<TShape *, kMaxFaktoren>, 2> m_SPunkt{};
};
