#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

// Works the program's main window as a pupil does: only through the controls named in its layout,
// with clicks at the point a pupil would hit (whatever lies on top there gets them) and keys through
// the window's focus. It knows nothing of the window's class; tests, the random pupil and the
// benchmarks all drive the window through it.
class Pupil
{
  public:
    explicit Pupil(QWidget *window) : m_window(window) {}
    virtual ~Pupil() = default;

    QWidget *window() const { return m_window; }

    // The named control; stops the program if there is none.
    template <typename Control = QWidget> Control *control(const QString &name) const
    {
        auto *found = m_window->findChild<Control *>(name);
        if (!found)
            qFatal("no control named %s", qPrintable(name));
        return found;
    }
    // The controls of a run-time array in index order: "SPunkt[0]" gives SPunkt[0][0], SPunkt[0][1], ...
    template <typename Control> QList<Control *> controls(const QString &array) const
    {
        QList<Control *> found;
        while (auto *next =
                   m_window->findChild<Control *>(QStringLiteral("%1[%2]").arg(array).arg(found.size())))
            found << next;
        return found;
    }

    // What a click in the middle of the control hits: the control itself, or what lies on top of it
    // there (the window where nothing does).
    QWidget *hitAtMiddleOf(const QWidget *control) const;
    // Clicks a control the way a pupil does: the left button in its middle, on the window.
    void click(QWidget *widget) const;
    void click(const QString &name) const { click(control(name)); }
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
    // Keys as the X server sends them to the window that has its focus ("alt+1", "Return"), through
    // xdotool, as tests/support/xpupil.py presses them; the server decides where they go.
    static void pressOnXServer(const QStringList &keys);
    static void typeOnXServer(const QString &text);
    // Delivers up to n ticks of the named timer, each as its timeout signal, while the timer runs;
    // gives how many were delivered.
    int tick(const QString &timerName, int n) const;

    // The task as its line on the screen reads ("ggT(12;18) ="), with its answer.
    struct ScreenTask
    {
        bool ggT;
        std::array<int, 2> numbers;
        int answer;
    };
    ScreenTask taskOnScreen() const;

    // The road to a loaded number k (0 or 1): opens its workspace, enters the row with Enter and
    // clicks "fertig".
    void loadNumber(int k, const QString &row) const;
    // The same with the number's prime factorization as the only row.
    void factorize(int k) const;
    // Runs one step of the pupil's work; a benchmark passes one that measures the step.
    using Step = std::function<void(const std::function<void()> &step)>;
    static void justDo(const std::function<void()> &step) { step(); }
    // Lets the table's reveal run to its end, one tick after another.
    void revealTable(const Step &eachTick = justDo) const;
    // Loads both numbers with these rows and plays the table's reveal to its end.
    void openTable(const QString &row0, const QString &row1) const;
    // Drags the tiles of number k into its target row, left to right, the mouse moving a few pixels
    // at a time while a tile is held.
    void sortTiles(int k, const Step &eachMove = justDo) const;
    // Types the factorization of the answer under the table and then, unless that solved the task
    // already, the answer itself.
    void answerUnderTheTable() const;
    // The whole task with every aid: both workspaces, the table sorted, the answer.
    void solveTaskWithEveryAid() const;
    // Types the right answer of n tasks one after another, each followed by "Nächste Aufgabe" while
    // another task can be posed.
    void solveTasks(int n) const;

    // Every named control with its visibility, place and text: what a pupil sees, apart from the clock.
    QString screen() const;

  protected:
    void setWindow(QWidget *window) { m_window = window; }

  private:
    QWidget *m_window;
};
