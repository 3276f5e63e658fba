#pragma once

#include "factorize/workspacestage.h"
#include "table/tablestage.h"
#include "table/tabletiles.h"
#include "task/taskgen.h"
#include "task/taskstage.h"
#include "widgets/randomsource.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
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
    // The heading of number k's factorization, "Primfaktordarstellung der Zahl 12".
    QString factorizationHeading(int k) const;
    // Number k as the start of its factorization, "12 =".
    QString factorizationStart(int k) const;
    // Closing asks first unless the run is finished, so that no task in progress is lost unasked.
    bool closingMustAsk() const { return m_taskStage.stage() != TaskStage::Stage::RunFinished; }

    // The workspace: its stage, its accepted rows from the top (once all rows are in use, the oldest
    // scrolls away), and per number the factors of its row checked last in this task.
    const WorkspaceStage &workspaceStage() const { return m_workspaceStage; }
    const QStringList &workspaceRows() const { return m_workspaceRows; }
    const QList<std::int32_t> &factors(int k) const { return m_factors[k]; }
    // Number k's workspace opens while its task is open, its factors are not yet in the table, and no
    // workspace lies over its button.
    bool canOpenWorkspace(int k) const;

    // The table: which numbers are loaded and how far the reveal has run.
    const TableStage &tableStage() const { return m_tableStage; }
    // Tiles follow the mouse and the keys from the start of the reveal until the task is solved.
    bool tilesCanMove() const;
    // The loaded tiles: where they stand, both target rows and the tile being moved.
    const TableTiles &tiles() const { return m_tiles; }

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
    // The pupil's answer to the open task; a right one solves it and closes the aids.
    [[nodiscard]] Answer takeAnswer(std::int32_t value);

    // Opens number k's workspace at its first row.
    [[nodiscard]] Step openWorkspace(int k);

    struct RowCheck
    {
        enum class Outcome
        {
            Refused, // no row is being entered
            Empty,
            Wrong,
            Unreadable, // a piece is no whole number
            Accepted
        };
        Outcome outcome;
        // The text as the entry shows it after the check, and the piece that is no whole number.
        QString trimmedText;
        QString unreadablePiece;
    };
    // Checks the row being entered; a product of the open number is accepted.
    [[nodiscard]] RowCheck checkRow(const QString &text);
    // "weiter zerlegen": the next row is entered.
    [[nodiscard]] WorkspaceStage::NextRow nextRow();

    enum class Finish
    {
        Refused,  // no row is accepted
        NotPrime, // the pupil is told, and the next row is entered
        Loaded
    };
    // "fertig": the accepted row's factors, all prime, go into the table and the workspace closes;
    // with both numbers in the table the reveal starts.
    [[nodiscard]] Finish finishFactorization();
    // One step of the table's reveal.
    [[nodiscard]] Step revealTick();

    // Picks up tile i of number k while the tiles can move and no other is held.
    [[nodiscard]] Step pickUpTile(int k, int i);
    // Moves the held tile by `delta`.
    [[nodiscard]] Step moveTile(QPoint delta);
    // Puts the held tile down: into its target row, or back where it was picked up.
    [[nodiscard]] TableTiles::Drop dropTile();
    // Puts the held tile back where it was picked up, as when the pupil gives up the move. With no
    // tile held there is nothing to put back, which callers need not tell apart.
    Step putTileBack();

  signals:
    void taskPosed();
    void taskSolved();
    void workspaceOpened();
    void rowAccepted();
    void rowOpened();
    void factorsNotPrime();
    void factorizationLoaded(int k);
    void workspaceClosed();
    void revealStarted();
    void tilePickedUp(int k, int i);
    void tileMoved(int k, int i);
    // The held tile has come to rest: dropped, put back, or put back as its task was solved.
    void tilePutDown(int k, int i);

  private:
    // What the row says of the number: its outcome (never Refused) and, where its pieces were read,
    // their values in factors.
    static RowCheck readRow(const QString &text, std::int32_t number, QList<std::int32_t> &factors);
    // The row after the accepted one is entered; the caller has made sure that a row is accepted.
    WorkspaceStage::NextRow openNextRow();

    RandomSource m_random;
    Task m_task;
    TaskStage m_taskStage;
    WorkspaceStage m_workspaceStage;
    QStringList m_workspaceRows;
    std::array<QList<std::int32_t>, 2> m_factors;
    TableStage m_tableStage;
    TableTiles m_tiles;
};
