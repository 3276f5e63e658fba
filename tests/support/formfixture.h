#pragma once

#include "support/pupil.h"
#include "support/taskscript.h"
#include "support/testenvironment.h"
#include "table/tablestage.h"
#include "task/taskgen.h"
#include "task/taskstage.h"

#include <QTest>
#include <memory>

class RunModel;
class TForm1;
class TFormInfo;

// A main window on a test environment, shown off screen, and a pupil at it. Tests drive the window
// through the pupil; what the window keeps in mind they read through the few functions below, the
// only place that knows how the window stores it.
class FormFixture : public Pupil
{
  public:
    // The random source hands out scriptedRandom first (see taskScript), then seeded values.
    explicit FormFixture(QList<int> scriptedRandom = {});
    ~FormFixture() override;

    // What a pupil sees, and the run's counts.
    QString screen() const;

    // The stage of each panel, as the window keeps it.
    TaskStage::Stage taskStage() const;
    bool workspaceOpen() const;
    bool rowAccepted() const;
    TableStage::Stage tableStage() const;
    bool numberLoaded(int k) const;

    // The run: the task posed, its number (1 to 10) and how many tasks are solved.
    Task task() const;
    int taskNumber() const;
    unsigned solvedCount() const;

    // The workspace: the number k it was opened for last, the row being entered (0 to 4), the
    // factors of number k's last row that was checked. Here and in targetRow, a count that runs past
    // what the window's lists can hold stops the test.
    int openNumber() const;
    int row() const;
    QList<int> factors(int k) const;
    // The accepted rows the workspace shows from its top.
    QStringList workspaceRows() const;

    // The table: whether its tiles can be dragged, the step its reveal has reached (0 to 100), the
    // right edge of the loaded tiles, where number k's loaded tiles stand, the tile indexes in its
    // target row from left to right, and whether a tile is held.
    bool tableActive() const;
    int revealStep() const;
    int rightEdge() const;
    QList<QRect> tilePlaces(int k) const;
    QList<int> targetRow(int k) const;
    bool tileHeld() const;

    // A step the controls never make, for the guards against it: the open task solved (or the next
    // posed and solved) by the run itself, past the window.
    void progressStep() const;

    // The info window made with the main window, which "Info" shows.
    TFormInfo *infoWindow() const { return m_infoWindow; }

    std::shared_ptr<EnvironmentLog> log;

  private:
    RunModel *run() const;

    std::unique_ptr<TForm1> m_form;
    TFormInfo *m_infoWindow = nullptr;
};
