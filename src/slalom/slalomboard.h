#pragma once

#include "slalom/ttor.h"
#include "task/taskstage.h"
#include "widgets/tpanel.h"

#include <array>
#include <vector>

class QTimer;
class RunModel;
class TImage;
class TLabel;
class TLEDDisplay;

// The slalom course on the left of the main window: the skier moves one gate row down per solved
// task, the solved tasks are listed behind it, a trophy ends the run, and a seconds clock runs from
// the start of the program until the tenth task is solved. It draws the run's count of solved tasks.
class SlalomBoard : public TPanel
{
    Q_OBJECT

  public:
    SlalomBoard(const RunModel &run, QWidget *parent);

    // What a screen reader says once the run is finished: the trophy and the time it took.
    QString trophyText() const;

  private:
    // The gates and the list of solved tasks, made after the designed controls so that they lie above
    // the course and the skier pictures.
    void createGates();
    void createTaskListLabels();
    // What a screen reader says of the board.
    static QString slalomProgress(int solved);
    // Writes the list entry of the task just posed; it shows once the task is solved.
    void setTaskListEntry();
    // One more task solved; the tenth shows the trophy and stops the clock.
    void AufgabeRichtig();
    void Timer2Timer();
    // Shows the picture that the count of solved tasks calls for, at its place.
    void showSkier();

    const RunModel &m_run;
    unsigned m_Sekunden = 0;

    // The skier's pictures.
    TImage *m_leftTurn;
    TImage *m_rightTurn;
    TImage *m_waiting;
    TImage *m_trophy;
    TImage *m_starting;
    TLEDDisplay *m_clock;
    QTimer *m_clockTimer;
    std::vector<TTor> m_gates;
    // Per task of the run: the task, and the result where it has a line of its own.
    std::array<TLabel *, kTasksPerRun> m_taskListTasks{};
    std::array<TLabel *, kTasksPerRun> m_taskListResults{};
};
