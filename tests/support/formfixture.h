#pragma once

#include "support/taskscript.h"
#include "support/testenvironment.h"
#include "task/taskgen.h"

#include <QTest>
#include <memory>

class PrimeFactorTable;
class TForm1;

// A main window on a test environment, shown off screen. Tests reach its controls by layout name and
// drive them as a pupil does; what the window keeps in mind they read through the few functions
// below, the only place that knows how the window stores it.
class FormFixture
{
  public:
    // The random source hands out scriptedRandom first (see taskScript), then seeded values.
    explicit FormFixture(QList<int> scriptedRandom = {});
    ~FormFixture();

    QWidget *window() const;

    template <typename Control> Control *control(const QString &name) const
    {
        auto *found = window()->findChild<Control *>(name);
        if (!found)
            qFatal("no control named %s", qPrintable(name));
        return found;
    }
    // The controls of a run-time array in index order: "SPunkt[0]" gives SPunkt[0][0], SPunkt[0][1], ...
    template <typename Control> QList<Control *> controls(const QString &array) const
    {
        QList<Control *> found;
        while (auto *next =
                   window()->findChild<Control *>(QStringLiteral("%1[%2]").arg(array).arg(found.size())))
            found << next;
        return found;
    }

    // Clicks a control the way a pupil does: the left button in its middle, on the window.
    void click(QWidget *widget) const;
    // Clicks into the entry unless it has the focus already, then types text key by key.
    void type(QWidget *entry, const QString &text) const;
    // Types text key by key through the window's focus, as a keyboard does; '\r' is Enter, '\b'
    // Backspace.
    void typeKeys(const QString &text) const;
    // One key press and release through the window's focus, with the text the platform attaches.
    void key(Qt::Key key, const QString &text = {}, Qt::KeyboardModifiers modifiers = {}) const;
    void pressEnter() const { key(Qt::Key_Return, QStringLiteral("\r")); }
    // Clicks into the entry unless it has the focus already, then pastes with Ctrl+V.
    void paste(QWidget *entry) const;
    // Text committed by a dead key or an input method to whatever has the focus.
    void commit(const QString &text) const;
    // Delivers up to n ticks of the named timer, each as its timeout signal, while the timer runs;
    // gives how many were delivered.
    int tick(const QString &timerName, int n) const;

    // The pupil's road to a loaded number k (0 or 1): opens its workspace, enters the row with Enter
    // and clicks "fertig".
    void loadNumber(int k, const QString &row) const;
    // Loads both numbers with these rows and plays the table's reveal to its end.
    void openTable(const QString &row0, const QString &row1) const;
    // Types the right answer of n tasks one after another, each followed by "Nächste Aufgabe" while
    // another task can be posed.
    void solveTasks(int n) const;

    // Every named control with its visibility, place and text, and the run's counts: what a pupil
    // sees, apart from the clock.
    QString screen() const;

    // The run: the task posed, its number (1 to 10) and how many tasks are solved.
    Task task() const;
    int taskNumber() const;
    unsigned solvedCount() const;

    // The workspace: the number k it was opened for last, the row being entered (0 to 4) and the
    // factors of number k's last row that was checked. Here and in targetRow, a count that runs past
    // what the window's lists can hold stops the test.
    int openNumber() const;
    int row() const;
    QList<int> factors(int k) const;

    // The table: whether its tiles can be dragged, the step its reveal has reached (0 to 100), the
    // right edge of the loaded tiles, the tile indexes in number k's target row from left to right,
    // and the button holding a tile (Qt::NoButton while no drag is under way).
    bool tableActive() const;
    int revealStep() const;
    int rightEdge() const;
    QList<int> targetRow(int k) const;
    Qt::MouseButton dragButton() const;

    // Calls the controls never make, for the guards against them: one step forward on the slalom
    // board, and a left press handed to the tiles' press handler as if it came from `sender`.
    void progressStep() const;
    void tilePressFrom(QObject *sender) const;

    // The window Info shows.
    void setInfoWindow(QWidget *infoWindow) const;

    std::shared_ptr<EnvironmentLog> log;

  private:
    PrimeFactorTable *table() const;

    std::unique_ptr<TForm1> m_form;
};
