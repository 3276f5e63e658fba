#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

// Works the program's main window the way a pupil does: only through the controls named in its
// layout, with clicks at their middle and keys typed into them. It knows nothing of the window's
// class, so it keeps working however the window is divided into parts.
class Pupil
{
  public:
    explicit Pupil(QWidget *window) : m_window(window) {}

    // The named control; ends the benchmark if there is none.
    template <typename Control = QWidget> Control *control(const QString &name) const
    {
        auto *found = m_window->findChild<Control *>(name);
        if (!found)
            qFatal("no control named %s", qPrintable(name));
        return found;
    }
    bool isShown(const QString &name) const { return control(name)->isVisible(); }

    // Clicks the middle of the named control, on whatever lies on top of it there.
    void click(const QString &name) const;
    // Types the text into the named entry; "\r" is Enter.
    void type(const QString &name, const QString &text) const;

    struct Task
    {
        bool ggT;
        std::array<int, 2> numbers;
        int answer;
    };
    // The task on the screen, read from its task line "ggT(a;b) =".
    Task task() const;

    // Opens the workspace for number k (0 or 1), writes the number's prime factorization as one row
    // and loads it into the table with "fertig".
    void factorize(int k) const;
    // Runs one step of the pupil's work; a benchmark passes one that measures the step.
    using Step = std::function<void(const std::function<void()> &step)>;
    static void justDo(const std::function<void()> &step) { step(); }

    // Lets the table's reveal run to its end, one tick of its timer after another.
    void revealTable(const Step &eachTick = justDo) const;
    // Drags the tiles of number k into its target row, left to right, the mouse moving a few pixels
    // at a time while a tile is held.
    void sortTiles(int k, const Step &eachMove = justDo) const;
    // Types the factorization of the answer under the table and then, unless that solved the task
    // already, the answer itself.
    void answer() const;
    // The whole task: both workspaces, the table sorted, the answer.
    void solveTask() const;

  private:
    QWidget *m_window;
};

// Lets Qt handle the events that are waiting, the repaints among them.
void settle();
