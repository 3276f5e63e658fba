#include "monkey.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>

#include "controls.h"
#include "info/forminfo.h"
#include "invariants.h"
#include "randompupil.h"
#include "support/formfixture.h"
#include "widgets/tedit.h"
#include "widgets/tlabel.h"
#include "widgets/tpanel.h"

#include <QElapsedTimer>
#include <QTimer>
#include <array>

namespace {
// A run that has not finished its ten tasks by then starts afresh, so several runs share the budget.
constexpr int kStepsPerRun = 2500;
// Steps of pure mischief after the tenth task before the next run starts.
constexpr int kStepsAfterFinish = 40;

// The real timers never tick during a run; the pupil delivers their ticks itself, so a run does not
// depend on the speed of the machine.
struct TimerTickBlocker : QObject
{
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Timer; }
};
} // namespace

// A fresh window with its random source seeded from the monkey's dice, and a pupil at it.
struct Monkey::Run
{
    Run(std::unique_ptr<FormFixture> seeded, int diligence, Dice &dice, Journal &journal, Reached &reached)
        : fixture(std::move(seeded)), controls(*fixture),
          pupil(*fixture, controls, dice, journal, reached, diligence),
          invariants(*fixture, controls, reached)
    {
        controls.Timer1->installEventFilter(&tickBlocker);
        controls.Timer2->installEventFilter(&tickBlocker);
    }

    // Outlives the window whose timers it holds back.
    TimerTickBlocker tickBlocker;
    std::unique_ptr<FormFixture> fixture;
    Controls controls;
    RandomPupil pupil;
    Invariants invariants;

    // What was counted as reached so far.
    std::array<qsizetype, 2> droppedTiles{};
    unsigned solved = 0;
    bool tableOpenCounted = false;
    int stepsFinished = 0;
};

Monkey::Monkey(quint32 seed) : m_dice(seed)
{
    m_at.seed = seed;
}

Monkey::~Monkey() = default;

QString Monkey::run(int stepBudget, qint64 milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (m_at.step < stepBudget && clock.elapsed() < milliseconds) {
        if (!m_current || m_at.runStep >= kStepsPerRun || m_current->stepsFinished >= kStepsAfterFinish ||
            !m_current->controls.window->isVisible())
            startRun();
        ++m_at.step;
        ++m_at.runStep;
        // After "Info" the pupil comes back to the main window before acting on it again.
        QCoreApplication::processEvents();
        QWidget *window = m_current->controls.window;
        if (!window->isActiveWindow()) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window))
                qWarning("monkey: main window not active again");
        }
        m_current->invariants.beforeAction();
        QWidget *info = m_current->fixture->infoWindow();
        const bool infoShownBefore = info->isVisible();
        const QString action = m_current->pupil.act();
        // On X the info window becomes active only once the server has mapped it. The pupil turns back
        // to the main window after that, as a pupil would; otherwise the activation could come in the
        // middle of the next step and rightly cancel the drag of a tile.
        if (!infoShownBefore && info->isVisible() && QGuiApplication::platformName() == u"xcb" &&
            !QTest::qWaitForWindowActive(info))
            qWarning("monkey: info window not active after it opened");
        m_journal.remember(m_at, action);
        if (!m_journal.failed())
            m_journal.fail(m_current->invariants.check());
        if (m_journal.failed())
            return m_journal.report(m_at);
        noteProgress();
    }
    endRun();
    qInfo("monkey: %d steps in %d runs, %lld ms; %s", m_at.step, m_at.run, clock.elapsed(),
          qPrintable(reached.summary()));
    return {};
}

void Monkey::startRun()
{
    endRun();
    ++m_at.run;
    m_at.runStep = 0;
    auto fixture = std::make_unique<FormFixture>();
    fixture->log->generator.seed(m_dice.generator().generate());
    // How keen this run is to follow the road of a task rather than to mess about.
    const int diligence = 8 + m_dice.pick(30);
    m_current = std::make_unique<Run>(std::move(fixture), diligence, m_dice, m_journal, reached);
    QWidget *window = m_current->controls.window;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("monkey: main window not active");
    m_journal.remember(m_at, QStringLiteral("-- run %1 starts (diligence %2), task 1 is %3")
                                 .arg(m_at.run)
                                 .arg(diligence)
                                 .arg(m_current->controls.Label5->text()));
}

void Monkey::endRun()
{
    if (!m_current)
        return;
    if (m_current->fixture->solvedCount() == 10)
        ++reached.finishedRuns;
    m_current.reset();
}

void Monkey::noteProgress()
{
    Run &r = *m_current;
    const Controls &ui = r.controls;
    const bool tableShown = !ui.PTab->isHidden() && !ui.ETab->isHidden();
    if (tableShown && !ui.Timer1->isActive() && !r.tableOpenCounted) {
        r.tableOpenCounted = true;
        ++reached.tablesOpened;
    }
    if (ui.Timer1->isActive())
        r.tableOpenCounted = false;
    for (int k = 0; k < 2; ++k) {
        const qsizetype inRow = r.fixture->targetRow(k).size();
        if (inRow > r.droppedTiles[k])
            reached.tilesDropped += int(inRow - r.droppedTiles[k]);
        r.droppedTiles[k] = inRow;
    }
    const unsigned solved = r.fixture->solvedCount();
    reached.tasksSolved += int(solved - r.solved);
    r.solved = solved;
    if (solved == 10)
        ++r.stepsFinished;
}
