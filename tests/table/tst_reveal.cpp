/*
 * Drives the table's reveal tick by tick through the form and compares geometry, timer state and
 * shown controls with fixed numbers. Revealing poses a task and loads both numbers, which starts
 * Timer1; tickUntil then moves the reveal to a chosen step. ShowOrder, installed before the ticks,
 * collects show events so the order of appearance can be tested as well as the end state. The
 * second test leaves a reveal half way and expects the next task to begin from the collapsed
 * layout.
 */
#include "support/formfixture.h"
#include "widgets/tedit.h"
#include "widgets/tlabel.h"
#include "widgets/tpanel.h"

#include <QTest>
#include <QTimer>

namespace {
// The task ggT(12;18) = 6 with both numbers loaded through the workspace, so the reveal has begun.
struct Revealing : FormFixture
{
    Revealing() : FormFixture(taskScript(true, {2, 2, 3}, {3, 2, 3}))
    {
        load("OvalButtonPfd1", "2*2*3");
        load("OvalButtonPfd2", "2*3*3");
    }

    void load(const QString &opener, const QString &row) const
    {
        click(control<QWidget>(opener));
        type(control<TEdit>("Epfd"), row);
        click(control<QWidget>("OvalButtonPruefen"));
        click(control<QWidget>("OvalButtonFertig"));
    }

    // Lets the timer tick until the reveal has reached the step; a real tick that came in between counts.
    void tickUntil(int step) const
    {
        // The step is read afresh each time rather than counted. The timer test ends the loop if
        // the reveal stops before the wanted step is reached.
        while (revealStep() < step && Timer1->isActive())
            tick("Timer1", 1);
    }

    QList<QWidget *> checkControls() const
    {
        QList<QWidget *> controls;
        // This order is also the expected order of appearance, because the test builds
        // expectedOrder from it.
        for (const char *name :
             {"Stab3", "ETab", "OvalButtonTabPruefen", "PpruefTab", "PtabHelp", "LTab3", "IPfeil", "Memo1"})
            controls << control<QWidget>(name);
        return controls;
    }

    // Members are initialised after the FormFixture base but before the constructor body, so these
    // controls are looked up before either number is loaded.
    QTimer *const Timer1 = control<QTimer>("Timer1");
    TPanel *const PTab = control<TPanel>("PTab");
    TLabel *const LTab1 = control<TLabel>("LTab1");
    TLabel *const LTab2 = control<TLabel>("LTab2");
    // The last tile of each number.
    const QList<TPanel *> lastTiles{control<TPanel>("PFaktor[0][2]"), control<TPanel>("PFaktor[1][2]")};
};

// Records the names of the watched controls in the order in which they appear.
struct ShowOrder : QObject
{
    explicit ShowOrder(const QList<QWidget *> &controls)
    {
        for (QWidget *control : controls)
            control->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            names << watched->objectName();
        // Returning false passes the event on, so watching a control does not change how it
        // behaves.
        return false;
    }

    QStringList names;
};
} // namespace

class TestReveal : public QObject
{
    Q_OBJECT

  private slots:
    void tableGrowsStepByStep_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("secondLabelTop");
        QTest::addColumn<int>("firstLabelTop");
        // The numbers fit a linear move over 100 steps from height 121 and label tops 80 and 48.
        // At step 1 the height is 121 + 2.16, rounded to 123; at step 50 the second label is at 80
        // + 41.5 = 121.5, rounded to 122.
        QTest::newRow("first tick") << 1 << 123 << 81 << 49;
        QTest::newRow("half way, a half goes to the even neighbour") << 50 << 229 << 122 << 88;
        QTest::newRow("one before the end") << 99 << 335 << 162 << 127;
        QTest::newRow("last tick") << 100 << 337 << 163 << 128;
    }
    void tableGrowsStepByStep()
    {
        QFETCH(int, step);
        QFETCH(int, height);
        QFETCH(int, secondLabelTop);
        QFETCH(int, firstLabelTop);
        Revealing f;
        QVERIFY(f.Timer1->isActive());
        QCOMPARE(f.Timer1->interval(), 20);
        const QList<QPoint> tilesBefore{f.lastTiles[0]->pos(), f.lastTiles[1]->pos()};
        // Created after the fixture has loaded both numbers, so it records only what the ticks
        // below make appear.
        const ShowOrder shown(f.checkControls());

        f.tickUntil(step);
        QCOMPARE(f.PTab->geometry(), QRect(280, 104, 449, height));
        QCOMPARE(f.LTab2->pos(), QPoint(8, secondLabelTop));
        QCOMPARE(f.LTab1->pos(), QPoint(8, firstLabelTop));
        QCOMPARE((QList<QPoint>{f.lastTiles[0]->pos(), f.lastTiles[1]->pos()}), tilesBefore);

        const bool done = step == 100;
        QCOMPARE(f.Timer1->isActive(), !done);
        QCOMPARE(f.log->pauses, done ? (QList<int>{1000, 500}) : QList<int>{1000});
        QStringList expectedOrder;
        for (QWidget *control : f.checkControls()) {
            // Before the last step each control must be hidden, at the last step each must be
            // shown.
            QVERIFY2(control->isHidden() != done, qPrintable(control->objectName()));
            if (done)
                expectedOrder << control->objectName();
        }
        // Before the end this list must be empty, which also catches a control that was shown
        // briefly and hidden again.
        QCOMPARE(shown.names, expectedOrder);
        QVERIFY(!f.LTab1->isHidden() && !f.LTab2->isHidden());
        QVERIFY(f.control<QWidget>("STab1")->isHidden() && f.control<QWidget>("Stab2")->isHidden());
    }

    void nextTaskDuringTheRevealStartsWithTheTableCollapsed()
    {
        Revealing f;
        f.tickUntil(50);
        // 6 is the right answer, given here while the reveal is still running at step 50.
        f.type(f.control<TEdit>("EErgebnis"), "6");
        f.pressEnter();
        QVERIFY(f.PTab->isHidden());
        f.click(f.control<QWidget>("OvalButtonNaechsteAufgabe"));

        QCOMPARE(f.taskNumber(), 2);
        QVERIFY(!f.Timer1->isActive());
        QVERIFY(f.PTab->isHidden());
        // These are the values from before the first tick; a leftover from step 50 would show 229,
        // 88 and 122 instead.
        QCOMPARE(f.PTab->height(), 121);
        QCOMPARE(f.LTab1->y(), 48);
        QCOMPARE(f.LTab2->y(), 80);
        for (QWidget *control : f.checkControls())
            QVERIFY2(control->isHidden(), qPrintable(control->objectName()));

        // The new number 1 opens; the collapsed table does not cover its button.
        f.click(f.control<QWidget>("OvalButtonPfd2"));
        QVERIFY(!f.control<QWidget>("Ppfd")->isHidden());
        // Numbers count from 0 here, so the button ending in 2 opens number 1.
        QCOMPARE(f.openNumber(), 1);
    }
};

// The macro creates the QApplication that widgets need. The moc include has to follow because a
// class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestReveal)
#include "tst_reveal.moc"
