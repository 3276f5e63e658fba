// A monkey test: thousands of random pupil actions on the real main window, with the program's
// invariants checked after every step. The run is seeded and replayable: set ZERLIX_MONKEY_SEED to the
// seed printed at the start (ZERLIX_MONKEY_STEPS and ZERLIX_MONKEY_SECONDS lengthen a soak run).
#include "factorize/primzahl.h"
#include "support/formfixture.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tmemo.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"
#include "widgets/tshape.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <set>

namespace {
constexpr quint32 kDefaultSeed = 4711;
// Used when the environment sets no budget. The steps and the seconds both limit the whole test,
// and whichever is used up first ends it.
constexpr int kDefaultSteps = 20000;
constexpr int kDefaultSeconds = 20;
// A run that has not finished its ten tasks by then starts afresh, so several runs share the budget.
constexpr int kStepsPerRun = 2500;
// Steps of pure mischief after the tenth task before the next run starts.
constexpr int kStepsAfterFinish = 40;
// How many action lines the failure report shows; older ones are dropped as the run goes on.
constexpr int kRecentActions = 12;
// The monkey clears an entry first once its text has grown this long, as a pupil would.
constexpr int kLongText = 4000;

// Tops of the two rows of tiles, indexed by the number they belong to (0 or 1) and measured inside
// PTab. The checks compare them exactly with a tile's y(), so a changed layout of the table must
// be followed here.
constexpr int kSourceTop[2] = {45, 77};
constexpr int kTargetTop[2] = {126, 161};
// The rightmost edge a tile may reach in a target row; dropIntoTargetRow() attempts no drop that
// would pass it.
constexpr int kRowRight = 445;
// Least distance between neighbours in a target row. The dot before a tile stands exactly this far
// to the left of it.
constexpr int kTileGap = 4;

// Trial division, giving the prime factors in ascending order and with repeats: 12 gives 2, 2, 3.
// No primality test is needed, because the smaller factors are already divided out when d is
// reached. For n of 1 or less the list is empty.
QList<int> primeFactors(int n)
{
    QList<int> factors;
    for (int d = 2; n > 1; ++d) {
        while (n % d == 0) {
            factors << d;
            n /= d;
        }
    }
    return factors;
}

// Writes the factors as a pupil would type them: 2, 2, 3 becomes "2*2*3". One factor gives the
// bare number and an empty list an empty text.
QString product(const QList<int> &factors, const QString &separator = QStringLiteral("*"))
{
    QStringList texts;
    for (int f : factors)
        texts << QString::number(f);
    return texts.join(separator);
}

// Keeps a report line readable: a text of more than 40 characters is cut and its full length
// added, and a carriage return is spelled out as \r.
QString shortened(const QString &text)
{
    QString shown = text.size() > 40 ? text.left(40) + QStringLiteral("…(%1 chars)").arg(text.size()) : text;
    return u'"' + shown.replace(u'\r', QStringLiteral("\\r")) + u'"';
}

// A null widget is what childAt() gives where no child lies, so it stands for the bare window. A
// widget without an object name is reported by its class.
QString nameOf(const QWidget *w)
{
    return w ? (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                          : w->objectName())
             : QStringLiteral("the window");
}

// The parents are searched too, because a hit test on a QPlainTextEdit finds its inner viewport
// and not the edit itself.
bool isTextWidget(const QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w))
            return true;
    }
    return false;
}

// The real timers never tick during the monkey's run; it delivers their ticks itself, so a run does not
// depend on the speed of the machine.
struct TimerTickBlocker : QObject
{
    // Returning true swallows the event before the timer sees it, so timeout is not emitted
    // although isActive() stays true. The checks and tick() rely on that isActive().
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Timer; }
};

// A key as a pupil presses it, with the text X11 attaches to it, or text that a dead key or an input
// method commits.
struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    QString name;
    // Set for text that goes in through the fixture's commit() instead of as a key press; the key
    // code and the modifiers are then not used.
    bool committed = false;
};

// What the runs reached, so the test can tell that the deep states were really exercised.
struct Reached
{
    int tablesOpened = 0;
    // Sum of all rises of ZielAnzahl, so a tile that is taken out and dropped again counts twice.
    int tilesDropped = 0;
    int tasksSolved = 0;
    // Tasks solved by keys typed in the middle of a drag, see dragSomething().
    int solvedWhileHolding = 0;
    int finishedRuns = 0;
    int conversionReports = 0;
    int wrongAnswerReports = 0;
    int notPrimeReports = 0;
};

// Plays the pupil. Each step picks one weighted action, performs it on the form, and then compares
// the form's state with the rules in checkInvariants(). The choices are drawn from m_rng alone, so
// the same seed replays the same actions; a time limit only decides how far the sequence gets.
class Monkey
{
  public:
    explicit Monkey(quint32 seed) : m_seed(seed), m_rng(seed) {}

    // Runs until the step or time budget is spent; gives the failure report, or nothing.
    QString run(int stepBudget, qint64 milliseconds)
    {
        QElapsedTimer clock;
        clock.start();
        // The clock is read only between steps, so a step under way is finished even when the time
        // is up.
        while (m_step < stepBudget && clock.elapsed() < milliseconds) {
            // The test for a missing fixture must come first, as form is null until the first run
            // has started. A hidden window is the normal end of a run: after the tenth task a
            // click may close it.
            if (!m_fixture || m_runStep >= kStepsPerRun || m_stepsFinished >= kStepsAfterFinish ||
                !form->isVisible())
                startRun();
            ++m_step;
            ++m_runStep;
            // Taken before the action, so checkInvariants() can tell whether this very step asked
            // a question.
            m_questionsBefore = m_fixture->log->questions;
            const QString action = act();
            // Remembered before the checks, so that the failing action is the last line of the
            // report.
            remember(action);
            if (m_failure.isEmpty())
                m_failure = checkInvariants();
            // An action may already have reported a failure through fail(); the invariants are
            // then skipped and that first failure is kept.
            if (!m_failure.isEmpty())
                return report();
            noteProgress();
        }
        // Closes the last run too, so that it is counted among the finished ones before the
        // summary is printed.
        endRun();
        qInfo("monkey: %d steps in %d runs, %lld ms; %d tables opened, %d tiles dropped, %d tasks solved, "
              "%d while a button was held, %d runs finished; reports: %d conversion, %d wrong answer, %d not "
              "prime",
              m_step, m_run, clock.elapsed(), reached.tablesOpened, reached.tilesDropped, reached.tasksSolved,
              reached.solvedWhileHolding, reached.finishedRuns, reached.conversionReports,
              reached.wrongAnswerReports, reached.notPrimeReports);
        return {};
    }

    // What was reached over all runs; the test reads it after run() has returned.
    Reached reached;

  private:
    // ---- runs and bookkeeping ----

    void startRun()
    {
        // The old form is destroyed before the new one is built, so two main windows never exist
        // at once.
        endRun();
        ++m_run;
        m_runStep = 0;
        m_stepsFinished = 0;
        m_fixture = std::make_unique<FormFixture>();
        // The fixture's generator takes its seed from the monkey's, so what it draws from here on
        // also follows from the one printed seed, yet differs from run to run.
        m_fixture->log->generator.seed(m_rng.generate());
        form = m_fixture->form.get();
        // Each run has a new form with new timers, so the filter has to be installed afresh every
        // time.
        form->Timer1->installEventFilter(&m_tickBlocker);
        form->Timer2->installEventFilter(&m_tickBlocker);
        form->activateWindow();
        // Keys need a focused widget, and that needs an active window. A failure here only warns,
        // and the run goes on.
        if (!QTest::qWaitForWindowActive(form))
            qWarning("monkey: main window not active");
        // How keen this run is to follow the road of a task rather than to mess about.
        m_diligence = 8 + int(m_rng.bounded(30));
        // These mirror the state of the form and must start with the new one. If m_countedSolved
        // kept a 10 from a finished run, checkTask() would report a jump from 10 to 0 in the first
        // step.
        m_lastZielAnzahl = {0, 0};
        m_lastGeloest = 0;
        m_countedSolved = 0;
        m_tasksAnsweredRight.clear();
        m_tableOpenCounted = false;
        remember(QStringLiteral("-- run %1 starts (diligence %2), task 1 is %3")
                     .arg(m_run)
                     .arg(m_diligence)
                     .arg(form->Label5->text()));
    }

    // May be called with no run under way, as happens before the first one; it then does nothing.
    void endRun()
    {
        if (!m_fixture)
            return;
        // Has to be read before the fixture is released, because the form goes with it.
        if (form->Geloest == 10)
            ++reached.finishedRuns;
        m_fixture.reset();
        form = nullptr;
    }

    void remember(const QString &action)
    {
        m_recent.push_back(QStringLiteral("step %1: %2").arg(m_step).arg(action));
        // The list is one too long at most, since each call adds a single entry, so dropping one
        // is enough.
        if (int(m_recent.size()) > kRecentActions)
            m_recent.pop_front();
    }

    // Gives the step twice: counted over all runs, and within the current run. The action lines
    // carry the overall count.
    QString report() const
    {
        QString text =
            QStringLiteral("monkey seed %1, run %2, step %3 (step %4 of the run): %5\nlast actions:\n")
                .arg(m_seed)
                .arg(m_run)
                .arg(m_step)
                .arg(m_runStep)
                .arg(m_failure);
        for (const QString &action : m_recent)
            text += QStringLiteral("  %1\n").arg(action);
        text += QStringLiteral("replay with ZERLIX_MONKEY_SEED=%1").arg(m_seed);
        return text;
    }

    // Keeps only the first failure, since later ones in the same action are often mere
    // consequences. The action itself still runs to its end; run() stops after it.
    void fail(const QString &what)
    {
        if (m_failure.isEmpty())
            m_failure = what;
    }

    // Compares the form with what was remembered after the previous step and counts the
    // differences. It is called only after a step that passed all checks.
    void noteProgress()
    {
        const bool tableShown = !form->PTab->isHidden() && !form->ETab->isHidden();
        // An opening counts once the reveal has ended. The flag then blocks further counts until
        // Timer1 runs again, that is, until another reveal.
        if (tableShown && !form->Timer1->isActive() && !m_tableOpenCounted) {
            m_tableOpenCounted = true;
            ++reached.tablesOpened;
        }
        if (form->Timer1->isActive())
            m_tableOpenCounted = false;
        for (int k = 0; k < 2; ++k) {
            // Only rises count, but the remembered value follows in both directions: 0, 1, 0, 1
            // makes two drops.
            if (form->ZielAnzahl[k] > m_lastZielAnzahl[k])
                reached.tilesDropped += form->ZielAnzahl[k] - m_lastZielAnzahl[k];
            m_lastZielAnzahl[k] = form->ZielAnzahl[k];
        }
        reached.tasksSolved += int(form->Geloest - m_lastGeloest);
        m_lastGeloest = form->Geloest;
        // From here the run has kStepsAfterFinish steps left before run() starts a new one, unless
        // the window closes earlier.
        if (form->Geloest == 10)
            ++m_stepsFinished;
    }

    // A number from 0 to n-1; n must be positive.
    int pick(int n) { return int(m_rng.bounded(n)); }
    // True in about that many of 100 calls. Every call draws from m_rng, so adding or removing one
    // changes all that follows for a given seed.
    bool chance(int percent) { return pick(100) < percent; }
    // The list must not be empty. The result refers into the list, so the list has to outlive its
    // use.
    template <typename T> const T &pickOf(const QList<T> &list) { return list.at(pick(int(list.size()))); }

    // ---- the actions ----

    QString act()
    {
        struct Action
        {
            int weight;
            std::function<QString()> run;
        };
        // The weights are shares of their sum, not percentages. With no reveal running and no
        // table open the fixed ones add up to 68, so a diligence of 8 gives advance() 8 of 76
        // steps and one of 37 gives it 37 of 105. A weight of 0 rules the action out.
        const QList<Action> actions = {
            {14, [this] { return clickOvalButton(); }},
            {6, [this] { return clickAnywhere(); }},
            {22, [this] { return typeKeys(); }},
            {8, [this] { return paste(); }},
            {14, [this] { return dragSomething(); }},
            {form->Timer1->isActive() ? 8 : 0, [this] { return tick(form->Timer1, 1 + pick(40)); }},
            {3, [this] { return tick(form->Timer2, 1 + pick(5)); }},
            {1, [this] { return typeRightAnswer(); }},
            {form->ETab->isVisible() ? 1 : 0, [this] { return typeRightTableFactorization(); }},
            {m_diligence, [this] { return advance(); }},
        };
        int total = 0;
        for (const Action &a : actions)
            total += a.weight;
        // Walks down the list, subtracting weights until the roll falls within one. A roll of 17
        // passes the first weight of 14, leaves 3, and 3 is below 6, so clickAnywhere() runs.
        int roll = pick(total);
        for (const Action &a : actions) {
            if (roll < a.weight)
                return a.run();
            roll -= a.weight;
        }
        // The roll is smaller than the sum of the weights, so one action must have been taken.
        Q_UNREACHABLE();
    }

    // Mouse events go to the native window and not to a widget, so that Qt itself finds the
    // control that gets them, including its grab while a button is held.
    QWindow *window() const { return form->windowHandle(); }

    QString clickOvalButton()
    {
        QList<TOvalButton *> buttons;
        // "Programm beenden" too: before the tenth task its question is answered "Nein", after it the
        // window closes and the run is over.
        for (TOvalButton *b : form->findChildren<TOvalButton *>()) {
            if (b->isVisible())
                buttons << b;
        }
        if (buttons.isEmpty())
            return QStringLiteral("no button to click");
        return clickButton(pickOf(buttons));
    }

    QString clickButton(QWidget *button)
    {
        // Looked up before the click, which may hide or move things. If another widget lies on top
        // at the button's centre, the report names it.
        const QWidget *top = form->childAt(button->mapTo(form, button->rect().center()));
        m_fixture->click(button);
        const QString hits = top == button ? QString() : QStringLiteral(" (hits %1)").arg(nameOf(top));
        return QStringLiteral("click %1%2").arg(nameOf(button), hits);
    }

    // A click with any button anywhere on the window. The right button is kept off text fields, whose
    // context menu would wait for a choice.
    QString clickAnywhere()
    {
        const QPoint at(pick(form->width()), pick(form->height()));
        const QWidget *hit = form->childAt(at);
        // About 80 % left, 10 % right and 10 % middle.
        Qt::MouseButton button = chance(80)   ? Qt::LeftButton
                                 : chance(50) ? Qt::RightButton
                                              : Qt::MiddleButton;
        if (button == Qt::RightButton && isTextWidget(hit))
            button = Qt::LeftButton;
        QTest::mouseClick(window(), button, {}, at);
        return QStringLiteral("click button %1 at (%2,%3) on %4")
            .arg(int(button))
            .arg(at.x())
            .arg(at.y())
            .arg(nameOf(hit));
    }

    // The entry that gets the keys: the focused one, or a visible one the pupil clicks into first.
    QWidget *focusedEntry(QString &how)
    {
        // Stays with a focused visible entry in about 80 % of the cases and otherwise clicks one
        // of the four entries. It gives null when none is visible or the click brought no text
        // widget into focus; `how` then still tells of the click.
        QWidget *focus = QApplication::focusWidget();
        if (focus && focus->isVisible() && isTextWidget(focus) && chance(80))
            return focus;
        QList<QWidget *> entries;
        for (QWidget *entry :
             std::initializer_list<QWidget *>{form->EErgebnis, form->Epfd, form->ETab, form->Memo1}) {
            if (entry->isVisible())
                entries << entry;
        }
        if (entries.isEmpty())
            return nullptr;
        how = clickButton(pickOf(entries)) + QStringLiteral(", then ");
        // The focus is asked for again instead of trusting the click, which may have landed on
        // something else.
        focus = QApplication::focusWidget();
        return focus && focus->isVisible() && isTextWidget(focus) ? focus : nullptr;
    }

    // Keys reach whatever has the focus, through the window. One that reaches a hidden control, or no
    // control at all, must change nothing.
    void press(const Key &key)
    {
        // Read before the key is sent, because the key itself may move the focus.
        QWidget *target = QApplication::focusWidget();
        const bool unseen = !target || !target->isVisible();
        // The snapshot walks over many widgets, so it is taken only when a comparison will follow.
        const QString before = unseen ? pupilVisibleState() : QString();
        if (key.committed)
            m_fixture->commit(key.text);
        else
            m_fixture->key(key.key, key.text, key.modifiers);
        // This catches keys that work although the pupil sees no entry taking them, such as typing
        // into an entry that was hidden while it had the focus.
        if (unseen && pupilVisibleState() != before)
            fail(QStringLiteral("%1, pressed while %2 had the focus, changed what the pupil sees")
                     .arg(key.name,
                          target ? nameOf(target) + QStringLiteral(" (hidden)") : QStringLiteral("nothing")));
    }

    void press(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers = {})
    {
        // The name for the report is made from the key and its modifiers, for instance "Ctrl+A".
        press(Key{key, modifiers, text, QKeySequence(key | modifiers).toString()});
    }
    void pressEnter() { press(Qt::Key_Return, QStringLiteral("\r")); }
    // Works on whatever has the focus, so the caller must have focused the right entry. It goes
    // through press(), so that these keys are checked like the others.
    void selectAllAndDelete()
    {
        press(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        press(Qt::Key_Delete, QStringLiteral("\x7f"));
    }

    // A text fingerprint of the form: solved count and task number, the contents of the four
    // entries, and a 0 or 1 for each child checked. Two of them can be compared only within one
    // run.
    QString pupilVisibleState() const
    {
        QString state = QStringLiteral("%1/%2 %3|%4|%5|%6 ")
                            .arg(form->Geloest)
                            .arg(form->AufgabenNr)
                            .arg(form->EErgebnis->text(), form->Epfd->text(), form->ETab->text(),
                                 form->Memo1->toPlainText());
        // isHidden() tells a widget's own state whatever its parents are, so a change inside a
        // hidden panel shows up as well.
        for (const QWidget *w : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            state += w->isHidden() ? u'0' : u'1';
        for (const QWidget *panel : {form->Panel2, form->Ppfd, form->PTab}) {
            for (const QWidget *w : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                state += w->isHidden() ? u'0' : u'1';
        }
        return state;
    }

    // Of 100 keys about 40 are digits, 10 stars, 5 plus signs, 4 blanks, 5 letters, 3 odd
    // characters, 4 committed texts and 29 named keys. Digits and stars lead because the entries
    // take numbers and products.
    Key randomKey()
    {
        const int kind = pick(100);
        if (kind < 40) {
            const char digit = char('0' + pick(10));
            // Qt numbers the digit keys in a row from Key_0, as it does the letters from Key_A, so
            // the code can be calculated from the character.
            return {Qt::Key(Qt::Key_0 + (digit - '0')), {}, QString(QChar(digit)), QString(QChar(digit))};
        }
        if (kind < 50)
            return {Qt::Key_Asterisk, {}, QStringLiteral("*"), QStringLiteral("*")};
        if (kind < 55)
            return {Qt::Key_Plus, {}, QStringLiteral("+"), QStringLiteral("+")};
        if (kind < 59)
            return {Qt::Key_Space, {}, QStringLiteral(" "), QStringLiteral("blank")};
        if (kind < 64) {
            const QChar letter = QChar(u'a' + pick(26));
            return {Qt::Key(Qt::Key_A + (letter.unicode() - u'a')), {}, QString(letter), QString(letter)};
        }
        if (kind < 67) {
            // Characters without a key code of their own here, among them an Arabic digit and a
            // no-break space. Code that asks only whether a character is a digit or a space may
            // treat these differently from ASCII.
            static const QStringList odd = {QStringLiteral("-"), QStringLiteral("$"),     QStringLiteral("ä"),
                                            QStringLiteral("ß"), QStringLiteral("€"),     QStringLiteral("½"),
                                            QStringLiteral("٣"), QStringLiteral("\u00a0")};
            const QString text = pickOf(odd);
            return {Qt::Key_unknown, {}, text, text};
        }
        if (kind < 71) {
            // A commit may bring several characters at once, such as "12", or a carriage return
            // that was never an Enter key.
            static const QStringList committed = {
                QStringLiteral("²"), QStringLiteral("^"),  QStringLiteral("é"),
                QStringLiteral("´"), QStringLiteral("`"),  QStringLiteral("3"),
                QStringLiteral("+"), QStringLiteral("12"), QStringLiteral("\r")};
            const QString text = pickOf(committed);
            return {Qt::Key_unknown, {}, text, QStringLiteral("commit %1").arg(shortened(text)), true};
        }
        // Enter and Backspace stand twice in the list and so come up twice as often as the others.
        // The control keys carry the control character that X11 attaches to them, which an entry
        // must not take for typed text.
        static const QList<Key> named = {
            {Qt::Key_Return, {}, QStringLiteral("\r"), QStringLiteral("Enter")},
            {Qt::Key_Return, {}, QStringLiteral("\r"), QStringLiteral("Enter")},
            {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), QStringLiteral("keypad Enter")},
            {Qt::Key_Backspace, {}, QStringLiteral("\b"), QStringLiteral("Backspace")},
            {Qt::Key_Backspace, {}, QStringLiteral("\b"), QStringLiteral("Backspace")},
            {Qt::Key_Delete, {}, QStringLiteral("\x7f"), QStringLiteral("Delete")},
            {Qt::Key_Delete, Qt::ShiftModifier, QStringLiteral("\x7f"), QStringLiteral("Shift+Delete")},
            {Qt::Key_Left, {}, {}, QStringLiteral("Left")},
            {Qt::Key_Right, {}, {}, QStringLiteral("Right")},
            {Qt::Key_Home, {}, {}, QStringLiteral("Home")},
            {Qt::Key_End, Qt::ShiftModifier, {}, QStringLiteral("Shift+End")},
            {Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"), QStringLiteral("Ctrl+A")},
            {Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"), QStringLiteral("Ctrl+Z")},
            {Qt::Key_Y, Qt::ControlModifier, QStringLiteral("\x19"), QStringLiteral("Ctrl+Y")},
            {Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18"), QStringLiteral("Ctrl+X")},
            {Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"), QStringLiteral("Ctrl+C")},
            {Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"), QStringLiteral("Ctrl+V")},
            {Qt::Key_Tab, {}, QStringLiteral("\t"), QStringLiteral("Tab")},
            {Qt::Key_Escape, {}, QStringLiteral("\x1b"), QStringLiteral("Escape")},
        };
        return pickOf(named);
    }

    // Keys go wherever the focus is at the moment, as it may move while the pupil types; now and then
    // the pupil types on without looking whether any entry has the focus.
    QString typeKeys()
    {
        QString how;
        // In about 30 % of the cases the focus is taken as it is, even if it is null or hidden.
        // press() then checks that the keys change nothing.
        QWidget *entry = chance(70) ? focusedEntry(how) : QApplication::focusWidget();
        QString typed = entry && entry->isVisible() ? clearIfLong(entry) : QString();
        const int count = 1 + pick(8);
        for (int n = 0; n < count; ++n) {
            const Key key = randomKey();
            typed += (n ? QStringLiteral(" ") : QString()) + key.name;
            // `entry` serves only the report from here on: a Tab or an Enter among the keys may
            // move the focus, and the next key follows it.
            press(key);
        }
        const QString into =
            !entry ? QStringLiteral("no focus")
                   : nameOf(entry) + (entry->isVisible() ? QString() : QStringLiteral(" (hidden)"));
        return how + QStringLiteral("type into %1: %2").arg(into, typed);
    }

    // Types text key by key into whatever has the focus, as the pupil does without looking.
    QString typeIntoFocus(const QString &text)
    {
        // Checked once, before the first key. If the focus moves during the text, the rest of the
        // characters follow it.
        QWidget *target = QApplication::focusWidget();
        if (!target || !target->isVisible())
            return QStringLiteral("no focus for %1").arg(shortened(text));
        const QString name = nameOf(target);
        for (const QChar c : text) {
            // For the characters used here Qt's key code equals the code of the upper-case
            // character, so '7' gives Key_7 and '*' gives Key_Asterisk. Only the carriage return
            // needs its own key.
            if (c == u'\r')
                pressEnter();
            else
                press(Qt::Key(c.toUpper().unicode()), QString(c));
        }
        return QStringLiteral("type %1 into %2").arg(shortened(text), name);
    }

    // Returns the keys it pressed, for the report, or nothing. Without it the texts could keep
    // growing through a long run and slow every step.
    QString clearIfLong(QWidget *entry)
    {
        const auto *line = qobject_cast<QLineEdit *>(entry);
        const auto *memo = qobject_cast<QPlainTextEdit *>(entry);
        // A widget that is neither kind of entry counts as empty and is left alone.
        const qsizetype length = line ? line->text().size() : memo ? memo->toPlainText().size() : 0;
        if (length < kLongText)
            return {};
        selectAllAndDelete();
        return QStringLiteral("Ctrl+A Delete ");
    }

    // Texts that are hard to parse as a number or a product. The list is built on each call
    // because several of them depend on the numbers of the current task.
    QString nastyText()
    {
        const QString answer = QString::number(form->Ergebnis);
        // Covers the limits of a 32-bit integer and values beyond them, signs, hexadecimal forms,
        // blanks, tabs and line breaks, digits of other scripts, an empty text, stars without
        // numbers, and very many factors. The two rows of ones have 102 and 101 factors and still
        // multiply to one of the task's numbers. Some others are right answers in an unusual form.
        const QList<QString> texts = {
            QStringLiteral("99999999999999999999"),
            QStringLiteral("2147483648"),
            QStringLiteral("2147483647"),
            QStringLiteral("-2147483648"),
            QStringLiteral("-3"),
            QStringLiteral("$C"),
            QStringLiteral("0x"),
            QStringLiteral("0xFFFFFFFF"),
            QStringLiteral("x7*$d"),
            QStringLiteral("+5"),
            QStringLiteral(" 12"),
            QStringLiteral("12 "),
            QStringLiteral("1\t2"),
            QStringLiteral("12\n3"),
            QStringLiteral("äöü€😀"),
            QStringLiteral("１２"),
            QStringLiteral("٣*٣"),
            QString(),
            QString(1000, u'*'),
            QStringList(300, QStringLiteral("2")).join(u'*'),
            QStringList(101, QStringLiteral("1")).join(u'*') + u'*' + QString::number(form->Zahlen[pick(2)]),
            QStringList(100, QStringLiteral("1")).join(u'*') + u'*' + QString::number(form->Zahlen[pick(2)]),
            QStringLiteral("  00") + answer,
            u'-' + answer,
            QStringLiteral("$%1").arg(form->Ergebnis, 0, 16),
            product(primeFactors(form->Zahlen[pick(2)])),
            u'*' + product(primeFactors(form->Ergebnis), QStringLiteral(" * ")) + u'*',
            QStringLiteral("2**3"),
        };
        if (chance(70))
            return pickOf(texts);
        // The star stands four times in the alphabet, which makes products likely. The length is 0
        // to 39, so the text may be empty.
        static const QString alphabet = QStringLiteral("0123456789**** +-$xX\u00e4");
        QString text;
        for (int n = pick(40); n > 0; --n)
            text += alphabet.at(pick(int(alphabet.size())));
        return text;
    }

    QString paste()
    {
        QString how;
        QWidget *entry = focusedEntry(how);
        // The click described in `how` has still happened, so it stays in the report.
        if (!entry)
            return how + QStringLiteral("nothing to paste into");
        const QString text = nastyText();
        // Without the replacement the text goes in at the cursor or over the selection there,
        // which mixes it with what was typed before.
        const bool replace = chance(50);
        const bool enter = chance(40);
        if (replace)
            press(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        // Set anew for each paste, because an earlier Ctrl+C or Ctrl+X may have changed the
        // clipboard.
        QGuiApplication::clipboard()->setText(text);
        press(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        if (enter)
            pressEnter();
        return how + QStringLiteral("paste %1into %2: %3%4")
                         .arg(replace ? QStringLiteral("over all ") : QString(), nameOf(entry),
                              shortened(text), enter ? QStringLiteral(", Enter") : QString());
    }

    // Delivers up to `ticks` ticks and stops early when a handler stops the timer. The result
    // shows how many were really delivered; it is 0 for a timer that does not run.
    QString tick(QTimer *timer, int ticks)
    {
        int done = 0;
        for (; done < ticks && timer->isActive(); ++done) {
            // timeout is a private signal of QTimer, so it is emitted by name. The direct
            // connection runs its receivers before the call returns, so the next pass sees the
            // timer's new state.
            if (!QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection))
                fail(QStringLiteral("the tick of %1 could not be delivered").arg(timer->objectName()));
        }
        return QStringLiteral("%1 x%2").arg(timer->objectName()).arg(done);
    }

    // A press on a tile (or anywhere), moves, perhaps a second button and timer ticks meanwhile, and the
    // release of the pressed button.
    QString dragSomething()
    {
        QList<TPanel *> tiles;
        for (const auto &row : form->PFaktor) {
            for (TPanel *tile : row) {
                if (tile->isVisible())
                    tiles << tile;
            }
        }
        QPoint at;
        // About 85 % of the drags start on a visible tile if there is one. The rest start
        // anywhere, to show that a drag on other controls does no harm.
        if (!tiles.isEmpty() && chance(85)) {
            TPanel *tile = pickOf(tiles);
            at = tile->mapTo(form, QPoint(pick(tile->width()), pick(tile->height())));
        } else {
            at = QPoint(pick(form->width()), pick(form->height()));
        }
        // The hit is looked up again, as something else may lie over the chosen point.
        const QWidget *hit = form->childAt(at);
        // Dragging selected text out of the hint memo would start a blocking drag and drop.
        if (isTextWidget(hit))
            return QStringLiteral("no drag on %1").arg(nameOf(hit));
        const Qt::MouseButton button = chance(70)   ? Qt::LeftButton
                                       : chance(50) ? Qt::RightButton
                                                    : Qt::MiddleButton;
        QString what = QStringLiteral("drag %1 with button %2 from (%3,%4)")
                           .arg(nameOf(hit))
                           .arg(int(button))
                           .arg(at.x())
                           .arg(at.y());
        QTest::mousePress(window(), button, {}, at);
        for (int moves = 1 + pick(6); moves > 0; --moves) {
            // About 60 % of the moves go to the band from y 120 to 239 and right of x 300. The
            // window must be wider than 300 pixels, as pick() needs a positive range.
            at = chance(60) ? QPoint(300 + pick(form->width() - 300), 120 + pick(120))
                            : QPoint(pick(form->width()), pick(form->height()));
            QTest::mouseMove(window(), at);
            what += QStringLiteral(" to (%1,%2)").arg(at.x()).arg(at.y());
            // A second button, or keys: while a button is held, clicks reach only the pressed control.
            if (chance(10) && !isTextWidget(form->childAt(at))) {
                // Never the button already held, so the first one stays down until the release at
                // the end.
                const Qt::MouseButton second = button == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton;
                QTest::mousePress(window(), second, {}, at);
                QTest::mouseRelease(window(), second, {}, at);
                what += QStringLiteral(" click of button %1").arg(int(second));
            }
            // Lets the reveal go on in the middle of a drag. If Timer1 is not running this does
            // nothing and is reported as "x0".
            if (chance(8))
                what += u' ' + tick(form->Timer1, 1 + pick(30));
            if (chance(4)) {
                // The right answer and Enter are typed while the button is down, so a task may
                // end, and its aids disappear, under a drag. It counts only if the focus was in a
                // place that accepts the answer.
                const unsigned solved = form->Geloest;
                what += u' ' + typeIntoFocus(QString::number(form->Ergebnis) + u'\r');
                reached.solvedWhileHolding += int(form->Geloest - solved);
            }
        }
        // Every drag ends with a release, wherever the mouse is then. checkTable() relies on it
        // when it demands that no drag is under way between steps.
        QTest::mouseRelease(window(), button, {}, at);
        return what + QStringLiteral(", released");
    }

    // ---- the road of a task ----

    // Clicks an entry, replaces its text with `text` and confirms with Enter or with `button`.
    void enter(QWidget *entry, const QString &text, QWidget *button)
    {
        m_fixture->click(entry);
        selectAllAndDelete();
        for (const QChar c : text)
            press(Qt::Key(c.toUpper().unicode()), QString(c));
        // Both ways of confirming are tried, the button in about 30 % of the cases. With a null
        // button it is always Enter.
        if (button && chance(30))
            m_fixture->click(button);
        else
            pressEnter();
    }

    QString typeRightAnswer()
    {
        if (!form->EErgebnis->isVisible())
            return QStringLiteral("no answer entry");
        // Up to two zeros are put in front: the answer 12 is typed as "12", "012" or "0012".
        const QString answer = QString(pick(3), u'0') + QString::number(form->Ergebnis);
        enter(form->EErgebnis, answer, form->OvalButtonOk);
        return QStringLiteral("answer %1").arg(answer);
    }

    QString typeRightTableFactorization()
    {
        QList<int> factors = primeFactors(form->Ergebnis);
        // Shuffled with m_rng, so that the order of the factors is replayed along with the rest.
        std::shuffle(factors.begin(), factors.end(), m_rng);
        // The program has to accept any order, blanks around the stars and a spare star at either
        // end: for 12 that may be "*2 * 3 * 2*".
        QString text = product(factors, chance(30) ? QStringLiteral(" * ") : QStringLiteral("*"));
        if (chance(20))
            text = u'*' + text;
        if (chance(20))
            text += u'*';
        // For a prime answer the factorization is the answer itself. If the task counts as solved
        // afterwards, a missing tick under the table is therefore no failure.
        const bool single = factors.size() == 1;
        enter(form->ETab, text, form->OvalButtonTabPruefen);
        if (form->ITabRichtig->isHidden() && !(single && form->Geloest == unsigned(form->AufgabenNr)))
            fail(QStringLiteral("the right factorization %1 of %2 under the table got no tick")
                     .arg(text)
                     .arg(form->Ergebnis));
        return QStringLiteral("table check %1").arg(text);
    }

    // One stage further on the road of the task: open a workspace, type a right row, "fertig", reveal
    // the table, drag a tile into its target row, check, answer, next task.
    QString advance()
    {
        // The solved count reaches the task number only when the current task is answered. The
        // button for the next task is not shown after the tenth, so nothing is left to do.
        if (form->Geloest == unsigned(form->AufgabenNr)) {
            if (form->OvalButtonNaechsteAufgabe->isVisible())
                return clickButton(form->OvalButtonNaechsteAufgabe);
            return QStringLiteral("finished");
        }
        // The reveal must be over before the tiles can be used. 100 ticks match the highest reveal
        // step that checkTable() allows.
        if (form->Timer1->isActive())
            return tick(form->Timer1, 100);
        if (form->Ppfd->isVisible())
            return workspaceStage();
        QList<QWidget *> openers;
        for (QWidget *b : {form->OvalButtonPfd1, form->OvalButtonPfd2}) {
            if (b->isVisible())
                openers << b;
        }
        // In about one case of ten the workspace stays closed and the road goes on below, so a
        // task is also answered without its aids.
        if (!openers.isEmpty() && chance(90))
            return clickButton(pickOf(openers));
        // With the table open, the tiles go down first, then the check under the table, then the answer.
        if (form->PTab->isVisible() && form->TabelleAktiv && chance(90)) {
            if (chance(90)) {
                const QString dropped = dropIntoTargetRow();
                // An empty text means that no tile is left to move or the chosen one does not fit;
                // the step then goes to the check under the table.
                if (!dropped.isEmpty())
                    return dropped;
            }
            if (form->ETab->isVisible() && form->ITabRichtig->isHidden())
                return typeRightTableFactorization();
        }
        return typeRightAnswer();
    }

    QString workspaceStage()
    {
        const int k = form->AktZahl;
        if (form->OvalButtonFertig->isVisible()) {
            bool allPrime = true;
            // Looks at the accepted row as the program holds it, not at what was typed.
            for (int i = 0; i < form->FaktorAnzahl[k]; ++i)
                allPrime = allPrime && Primzahl(form->Faktoren[k][i]);
            // A row that still has a composite factor is usually split further. In the other cases
            // "fertig" is pressed too early on purpose, which should bring the report that a
            // factor is not prime.
            if (!allPrime && chance(60))
                return clickButton(form->OvalButtonWeiter);
            const QString clicked = clickButton(form->OvalButtonFertig);
            // After a row of primes the workspace has to close and the label of this number has to
            // appear in the table.
            if (allPrime && (form->Ppfd->isVisible() || (k == 0 ? form->LTab1 : form->LTab2)->isHidden()))
                fail(QStringLiteral("\"fertig\" after a row of primes did not load number %1").arg(k));
            // With the second number loaded the reveal must start at once, with its timer running
            // and the tiles enabled.
            if (allPrime && !form->LTab1->isHidden() && !form->LTab2->isHidden() &&
                !(form->Timer1->isActive() && form->TabelleAktiv))
                fail(QStringLiteral("both numbers are loaded, but the table does not open"));
            return clicked;
        }
        if (!form->Epfd->isVisible())
            return QStringLiteral("workspace without entry");
        // A right row: the full prime factorization, or a first split into two factors.
        const int n = form->Zahlen[k];
        const QList<int> primes = primeFactors(n);
        // About 40 % of the rows for a composite number are only a first split: 12 gives "2*6",
        // which leads on to "weiter zerlegen", while the full row is "2*2*3". A prime number
        // stands alone.
        const QString row = primes.size() > 1 && chance(40)
                                ? QStringLiteral("%1*%2").arg(primes.first()).arg(n / primes.first())
                                : product(primes);
        enter(form->Epfd, row, form->OvalButtonPruefen);
        // Both kinds of row are right, so the tick and the "fertig" button must show after either.
        if (!form->Irichtig->isVisible() || !form->OvalButtonFertig->isVisible())
            fail(QStringLiteral("the right row %1 for %2 was not accepted").arg(row).arg(n));
        return QStringLiteral("row %1 for %2").arg(row).arg(n);
    }

    // Drags a tile of a source row with the left button to the free end of its target row, where the drop
    // must be taken. Gives nothing when no such tile or place is left.
    QString dropIntoTargetRow()
    {
        QList<std::pair<int, TPanel *>> candidates;
        for (int k = 0; k < 2; ++k) {
            for (TPanel *tile : form->PFaktor[k]) {
                // A tile belongs to the source row if its top is exactly there; tiles already
                // dropped have the target row's top.
                if (tile->isVisible() && tile->y() == kSourceTop[k])
                    candidates << std::pair{k, tile};
            }
        }
        if (candidates.isEmpty())
            return {};
        const auto [k, tile] = pickOf(candidates);
        // The free end lies one gap to the right of the rightmost member. An empty row starts at
        // 70; a tile at 70 with a width of 30 moves the end to 104.
        int rowEnd = 70;
        for (int c = 0; c < form->ZielAnzahl[k]; ++c) {
            const TPanel *member = form->PFaktor[k][form->ZielFolge[k][c]];
            rowEnd = std::max(rowEnd, member->x() + member->width() + kTileGap);
        }
        // Up to 19 pixels right of the free end and up to 16 above or below the row. In the first
        // row that is y 110 to 142, and the tile must settle at 126 from each of them.
        const QPoint to(rowEnd + pick(20), kTargetTop[k] - 16 + pick(33));
        if (to.x() + tile->width() > kRowRight)
            return {};
        // Keeps one pixel away from the edges of the tile, so the grip is surely on it.
        const QPoint grip(1 + pick(tile->width() - 2), 1 + pick(tile->height() - 2));
        QPoint at = tile->mapTo(form, grip);
        if (form->childAt(at) != tile)
            fail(QStringLiteral("a tile in its source row cannot be grabbed: %1 lies on it")
                     .arg(nameOf(form->childAt(at))));
        const int before = form->ZielAnzahl[k];
        QTest::mousePress(window(), Qt::LeftButton, {}, at);
        // The mouse moves by the same distance as the tile should. `at` is measured in the window
        // and the tile in its panel, but a distance is the same in both.
        at += to - tile->pos();
        QTest::mouseMove(window(), at);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, at);
        // The row must have gained exactly one tile, which keeps its x from the drop while its top
        // snaps to the row.
        if (form->ZielAnzahl[k] != before + 1 || tile->pos() != QPoint(to.x(), kTargetTop[k]))
            fail(QStringLiteral("a tile dropped at (%1,%2) in the free end of its target row was not taken "
                                "(it stands at (%3,%4), the row holds %5 tiles, before %6)")
                     .arg(to.x())
                     .arg(to.y())
                     .arg(tile->x())
                     .arg(tile->y())
                     .arg(form->ZielAnzahl[k])
                     .arg(before));
        return QStringLiteral("drop %1 of number %2 at (%3,%4)")
            .arg(nameOf(tile))
            .arg(k)
            .arg(to.x())
            .arg(to.y());
    }

    // ---- the invariants ----

    QString checkInvariants()
    {
        if (QWidget *modal = QApplication::activeModalWidget())
            return QStringLiteral("a modal box is left open: %1").arg(nameOf(modal));
        // A dialog that is not modal is missed by the test above, so all top-level windows are
        // searched as well.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && qobject_cast<QDialog *>(top))
                return QStringLiteral("a dialog is left open: %1").arg(nameOf(top));
        }
        if (!form->isVisible() && form->Geloest < 10)
            return QStringLiteral("the main window closed before the tenth task was solved");
        if (!form->isVisible() && m_fixture->log->questions != m_questionsBefore)
            return QStringLiteral("closing after the tenth task asked the close question");
        // Goes before the state checks because it also empties the message log, so each message is
        // counted once.
        if (QString error = checkMessages(); !error.isEmpty())
            return error;
        if (QString error = checkTask(); !error.isEmpty())
            return error;
        if (QString error = checkWorkspace(); !error.isEmpty())
            return error;
        return checkTable();
    }

    QString checkMessages()
    {
        // The quoted entry may contain line breaks from a paste, so the dot has to match them too.
        static const QRegularExpression conversion(QStringLiteral("^'.*' ist kein gültiger Integerwert\\.$"),
                                                   QRegularExpression::DotMatchesEverythingOption);
        // Keeps the first unexpected message, while the known ones after it are still counted.
        QString error;
        for (const EnvironmentLog::Message &m : m_fixture->log->messages) {
            if (m.caption == QApplication::applicationName() && m.icon == MessageIcon::Error &&
                conversion.match(m.text).hasMatch())
                ++reached.conversionReports;
            else if (m.caption == u"Fehler" && m.text == u"Das Ergebnis ist leider falsch!")
                ++reached.wrongAnswerReports;
            else if (m.caption == u"Fehlerhafte Primfaktordarstellung" &&
                     m.text == u"Mindestens einer der Faktoren ist keine Primzahl!")
                ++reached.notPrimeReports;
            else if (error.isEmpty())
                error = QStringLiteral("unexpected message box \"%1\": %2").arg(m.caption, shortened(m.text));
        }
        // Only what is new is looked at; the pauses need no record either.
        m_fixture->log->messages.clear();
        m_fixture->log->pauses.clear();
        return error;
    }

    QString checkTask()
    {
        const int n = form->AufgabenNr;
        const unsigned solved = form->Geloest;
        if (n < 1 || n > 10)
            return QStringLiteral("task number %1 is outside 1..10").arg(n);
        // The count equals the task number once the task is answered and is one less before that:
        // in task 3 it is 2 or 3.
        if (solved > 10 || (int(solved) != n && int(solved) != n - 1))
            return QStringLiteral("%1 tasks solved while task %2 is posed").arg(solved).arg(n);
        // Each task counts once, when its answer is accepted.
        if (solved != m_countedSolved) {
            // One step may add a single solved task, and the set makes sure that the same task is
            // never counted twice in a run.
            if (solved != m_countedSolved + 1 || m_tasksAnsweredRight.count(n))
                return QStringLiteral("the solved count went from %1 to %2 in task %3")
                    .arg(m_countedSolved)
                    .arg(solved)
                    .arg(n);
            m_tasksAnsweredRight.insert(n);
            m_countedSolved = solved;
        }
        if (form->Label4->text() != QStringLiteral("Aufgabe %1:").arg(n))
            return QStringLiteral("Label4 reads \"%1\" in task %2").arg(form->Label4->text()).arg(n);
        // isActive() stays meaningful although the filter swallows the real ticks: the program
        // starts and stops the timer itself.
        if (form->Timer2->isActive() != (solved < 10))
            return QStringLiteral("the clock %1 with %2 tasks solved")
                .arg(form->Timer2->isActive() ? QStringLiteral("runs") : QStringLiteral("stands"))
                .arg(solved);

        // The answer line is either open or solved, never a mixture.
        struct AnswerLineControl
        {
            QWidget *control;
            bool shownWhileOpen;
            bool shownWhenSolved;
        };
        const bool isSolved = int(solved) == n;
        // The last entry is the exception: after the tenth task there is no next one, so its
        // button must stay hidden even though the task is solved.
        for (const AnswerLineControl &c :
             {AnswerLineControl{form->EErgebnis, true, false},
              AnswerLineControl{form->OvalButtonOk, true, false},
              AnswerLineControl{form->Label6, false, true}, AnswerLineControl{form->Panel3, false, true},
              AnswerLineControl{form->OvalButtonNaechsteAufgabe, false, solved < 10}}) {
            const bool shown = isSolved ? c.shownWhenSolved : c.shownWhileOpen;
            // Equal values mean a contradiction, as one says hidden and the other shown.
            if (c.control->isHidden() == shown)
                return QStringLiteral("%1 is %2 while task %3 is %4")
                    .arg(nameOf(c.control), shown ? QStringLiteral("hidden") : QStringLiteral("shown"))
                    .arg(n)
                    .arg(isSolved ? QStringLiteral("solved") : QStringLiteral("open"));
        }
        if (isSolved && (!form->Ppfd->isHidden() || !form->PTab->isHidden()))
            return QStringLiteral("an aid is still shown after the task was solved");
        if (isSolved && form->Label6->text() != QString::number(form->Ergebnis))
            return QStringLiteral("the solved line shows %1, the answer is %2")
                .arg(form->Label6->text())
                .arg(form->Ergebnis);
        return {};
    }

    QString checkWorkspace()
    {
        for (int k = 0; k < 2; ++k) {
            if (form->FaktorAnzahl[k] < 0 || form->FaktorAnzahl[k] > kMaxFaktoren)
                return QStringLiteral("FaktorAnzahl[%1] is %2").arg(k).arg(form->FaktorAnzahl[k]);
        }
        if (form->PfdZeile < 0 || form->PfdZeile > 4 || form->AktZahl < 0 || form->AktZahl > 1)
            return QStringLiteral("workspace at row %1 of number %2").arg(form->PfdZeile).arg(form->AktZahl);
        // While the workspace is hidden its marks and buttons may keep an old state, so only the
        // ranges above are checked.
        if (form->Ppfd->isHidden())
            return {};
        if (!form->Irichtig->isHidden() && !form->Ifalsch->isHidden())
            return QStringLiteral("both marks of the workspace are shown");
        // Entering a row (entry and "Prüfen") or a row accepted (its tick, "weiter zerlegen" and "fertig").
        const bool entering = !form->Epfd->isHidden();
        // While a row is entered the wrong mark may be on or off, since it can remain from the
        // last attempt. Once a row is accepted, every one of these controls has a fixed state.
        const bool consistent =
            entering ? !form->OvalButtonPruefen->isHidden() && form->OvalButtonWeiter->isHidden() &&
                           form->OvalButtonFertig->isHidden() && form->Irichtig->isHidden()
                     : form->OvalButtonPruefen->isHidden() && !form->OvalButtonWeiter->isHidden() &&
                           !form->OvalButtonFertig->isHidden() && !form->Irichtig->isHidden() &&
                           form->Ifalsch->isHidden();
        if (!consistent)
            return QStringLiteral(
                       "the workspace mixes entering a row with an accepted row (entry %1, Prüfen %2, "
                       "weiter %3, fertig %4, tick %5, wrong mark %6)")
                .arg(!form->Epfd->isHidden())
                .arg(!form->OvalButtonPruefen->isHidden())
                .arg(!form->OvalButtonWeiter->isHidden())
                .arg(!form->OvalButtonFertig->isHidden())
                .arg(!form->Irichtig->isHidden())
                .arg(!form->Ifalsch->isHidden());
        return {};
    }

    QString checkTable()
    {
        if (!form->ITabRichtig->isHidden() && !form->ITabFalsch->isHidden())
            return QStringLiteral("both marks of the table check are shown");
        if (form->AnimSchritt < 0 || form->AnimSchritt > 100)
            return QStringLiteral("reveal step %1").arg(form->AnimSchritt);
        for (int k = 0; k < 2; ++k) {
            if (form->ZielAnzahl[k] < 0 || form->ZielAnzahl[k] > kMaxFaktoren)
                return QStringLiteral("ZielAnzahl[%1] is %2").arg(k).arg(form->ZielAnzahl[k]);
        }
        // No button is held between steps: nothing may be left half dragged.
        if (form->DragButton != Qt::NoButton)
            return QStringLiteral("a drag with button %1 is still under way after its release")
                .arg(int(form->DragButton));
        if (!form->STab1->isHidden() || !form->Stab2->isHidden())
            return QStringLiteral("a target-row frame is shown with no button held");

        const bool loaded[2] = {!form->LTab1->isHidden(), !form->LTab2->isHidden()};
        // Unequal values mean that exactly one of the two numbers is loaded.
        if (!form->PTab->isHidden() && loaded[0] != loaded[1] && form->TabelleAktiv)
            return QStringLiteral("tiles are draggable while only one number is loaded");
        const bool tableOpen = !form->PTab->isHidden() && loaded[0] && loaded[1];
        if (tableOpen && !form->TabelleAktiv)
            return QStringLiteral("the table is open but its tiles cannot be dragged");

        for (int k = 0; k < 2; ++k) {
            std::set<int> inRow;
            // The lists are read only while the table is open; otherwise inRow stays empty, and a
            // visible tile with a target row's top is reported further down.
            for (int c = 0; tableOpen && c < form->ZielAnzahl[k]; ++c) {
                const int i = form->ZielFolge[k][c];
                // The order matters: the range is tested before the index is used, and the
                // insertion fails for an index that is listed twice.
                if (i < 0 || i >= kMaxFaktoren || !inRow.insert(i).second || form->PFaktor[k][i]->isHidden())
                    return QStringLiteral("ZielFolge[%1][%2] = %3 is no distinct shown tile")
                        .arg(k)
                        .arg(c)
                        .arg(i);
                const TPanel *tile = form->PFaktor[k][i];
                if (tile->y() != kTargetTop[k])
                    return QStringLiteral("tile %1 of target row %2 stands at top %3")
                        .arg(i)
                        .arg(k)
                        .arg(tile->y());
                // ZielFolge must run from left to right. After a tile at 70 with a width of 30 the
                // next one may start at 104 at the earliest, with its dot at 100. The first tile
                // needs no dot.
                if (c > 0) {
                    const TPanel *left = form->PFaktor[k][form->ZielFolge[k][c - 1]];
                    if (tile->x() < left->x() + left->width() + kTileGap)
                        return QStringLiteral("target row %1 is out of order or too close at position %2")
                            .arg(k)
                            .arg(c);
                    const TShape *dot = form->SPunkt[k][c];
                    if (dot->isHidden() || dot->x() != tile->x() - kTileGap)
                        return QStringLiteral(
                                   "the dot before position %1 of target row %2 is missing or misplaced")
                            .arg(c)
                            .arg(k);
                }
            }
            // During the reveal a tile may still be partly outside the table, so only its row is
            // checked then and not its bounds.
            const bool revealing = form->Timer1->isActive();
            for (int i = 0; i < kMaxFaktoren; ++i) {
                const TPanel *tile = form->PFaktor[k][i];
                if (!tile->isVisible())
                    continue;
                const QRect r = tile->geometry();
                if (r.y() != kSourceTop[k] && r.y() != kTargetTop[k])
                    return QStringLiteral("tile %1 of number %2 rests at top %3").arg(i).arg(k).arg(r.y());
                // The counterpart of the loop above: every listed tile is in the row, and every
                // tile in the row is listed.
                if (r.y() == kTargetTop[k] && !inRow.count(i))
                    return QStringLiteral("tile %1 of number %2 lies in the target row but is not listed")
                        .arg(i)
                        .arg(k);
                // QRect::right() is the last pixel inside, x + width - 1, so a tile that ends
                // exactly at the panel's edge passes.
                if (!revealing && (r.left() < 0 || r.right() >= form->PTab->width() || r.top() < 0 ||
                                   r.bottom() >= form->PTab->height()))
                    return QStringLiteral(
                               "tile %1 of number %2 at (%3,%4) %5x%6 lies outside the table (%7x%8)")
                        .arg(i)
                        .arg(k)
                        .arg(r.x())
                        .arg(r.y())
                        .arg(r.width())
                        .arg(r.height())
                        .arg(form->PTab->width())
                        .arg(form->PTab->height());
            }
        }
        return {};
    }

    quint32 m_seed;
    // The one source of chance for the monkey. The order of the draws is part of what a seed
    // means.
    QRandomGenerator m_rng;
    std::unique_ptr<FormFixture> m_fixture;
    // Points into m_fixture, which owns the form; null whenever there is no fixture.
    TForm1 *form = nullptr;
    TimerTickBlocker m_tickBlocker;
    int m_step = 0;
    int m_run = 0;
    int m_runStep = 0;
    // Steps made since the tenth task of this run was solved.
    int m_stepsFinished = 0;
    // Weight of advance() among the actions, 8 to 37, drawn anew for each run.
    int m_diligence = 0;
    std::array<int, 2> m_lastZielAnzahl{};
    unsigned m_lastGeloest = 0;
    unsigned m_countedSolved = 0;
    std::set<int> m_tasksAnsweredRight;
    bool m_tableOpenCounted = false;
    int m_questionsBefore = 0;
    std::deque<QString> m_recent;
    // The first failure found; empty as long as all is well.
    QString m_failure;
};
} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

  private slots:
    void randomPupilActionsKeepEveryInvariant()
    {
        // Set before any form exists, because checkMessages() expects this name as the caption of
        // the conversion reports.
        QApplication::setApplicationName(QStringLiteral("Zerlix"));
        // A value that is no number reads as 0, which is then the seed.
        const quint32 seed = qEnvironmentVariableIsSet("ZERLIX_MONKEY_SEED")
                                 ? qEnvironmentVariable("ZERLIX_MONKEY_SEED").toUInt()
                                 : kDefaultSeed;
        const int steps = qEnvironmentVariableIsSet("ZERLIX_MONKEY_STEPS")
                              ? qEnvironmentVariableIntValue("ZERLIX_MONKEY_STEPS")
                              : kDefaultSteps;
        const int seconds = qEnvironmentVariableIsSet("ZERLIX_MONKEY_SECONDS")
                                ? qEnvironmentVariableIntValue("ZERLIX_MONKEY_SECONDS")
                                : kDefaultSeconds;
        qInfo("monkey seed %u (replay with ZERLIX_MONKEY_SEED=%u)", seed, seed);

        Monkey monkey(seed);
        // The seconds are widened before the multiplication, so a very long soak run does not
        // overflow an int.
        const QString failure = monkey.run(steps, qint64(seconds) * 1000);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        // The deep states were really reached, not just the first screen.
        QVERIFY2(monkey.reached.tablesOpened > 0, "no table was ever opened");
        // These counts depend on the budget: one too small to solve ten tasks in a run fails below
        // even though no invariant was broken.
        QVERIFY2(monkey.reached.tilesDropped > 0, "no tile was ever dropped into a target row");
        QVERIFY2(monkey.reached.finishedRuns > 0, "no run solved all ten tasks");
    }
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
