/*
 * Plays the step after a checked row of factors: pressing OvalButtonFertig either loads the
 * factors as tiles into the table or, if one of them is not prime, shows a box and opens the next
 * row. TaskWindow bundles the clicks for this: open() shows the workspace of a number, accept()
 * checks a row in it, and load() does both and finishes. The first loaded number leaves the table
 * collapsed, the second opens it and starts its timer. Scripted draws fix the numbers, so texts
 * and positions can be compared exactly.
 */
#include "support/formfixture.h"
#include "support/mouse.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tmemo.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"
#include "widgets/tshape.h"

#include <QTest>
#include <QTimer>

namespace {
// The lists hold the prime factors of the two numbers: 2*2*3 = 12 and 3*2*3 = 18.
const QList<int> kGgT12And18 = taskScript(true, {2, 2, 3}, {3, 2, 3});
// 3*2*13 = 78 brings in a factor with two digits, which needs a wider tile.
const QList<int> kGgT12And78 = taskScript(true, {2, 2, 3}, {3, 2, 13});

// A window on the tasks the draws give, with the controls of the workspace and the table at hand by
// their layout names.
struct TaskWindow : FormFixture
{
    explicit TaskWindow(QList<int> scriptedRandom) : FormFixture(std::move(scriptedRandom)) {}

    void open(int number) const { click(number == 0 ? OvalButtonPfd1 : OvalButtonPfd2); }

    // Needs an open workspace. It stops after the check, with the tick shown, so the caller
    // chooses between OvalButtonWeiter and OvalButtonFertig. A failed QVERIFY2 leaves only this
    // helper; the test goes on with the failure recorded.
    void accept(const QString &row) const
    {
        type(Epfd, row);
        click(OvalButtonPruefen);
        QVERIFY2(!control<TImage>("Irichtig")->isHidden(), qPrintable(row));
    }

    // The number reaches the table only if the factors in the row are all prime; with "2*6" the
    // next row would open instead.
    void load(int number, const QString &row) const
    {
        open(number);
        accept(row);
        click(OvalButtonFertig);
    }

    // Solves the task ggT(12;18) after sorting tiles into both target rows and getting the tick under
    // the table, so that the next task starts with a used table.
    void solveWithAUsedTable() const
    {
        openTable("2*2*3", "2*3*3");
        // Three tiles of the first number go to x 150, 180 and 210 in the upper target row.
        for (int i = 0; i < 3; ++i)
            drag(PFaktor[0][i], {150 + 30 * i, 126});
        // Only two of the second number's three tiles are moved, so the two target rows differ in
        // length.
        for (int i = 0; i < 2; ++i)
            drag(PFaktor[1][i], {150 + 30 * i, 161});
        // The "\r" at the end acts as Enter and has the entry checked.
        type(ETab, "2*3\r");
        QVERIFY(!ITabRichtig->isHidden());
        QCOMPARE(targetRow(0).size(), 3);
        QCOMPARE(targetRow(1).size(), 2);
        // The step has to have run up here, so that the later check for 0 or 1 really shows a
        // restart.
        QCOMPARE(revealStep(), 100);
        type(control<TEdit>("EErgebnis"), "6\r");
        click(control<QWidget>("OvalButtonNaechsteAufgabe"));
    }

    // The controls are looked up once, after the base class has built the window, and belong to
    // that window. A wrong layout name therefore shows up on construction, not at first use.
    TPanel *const Ppfd = control<TPanel>("Ppfd");
    TEdit *const Epfd = control<TEdit>("Epfd");
    TOvalButton *const OvalButtonPfd1 = control<TOvalButton>("OvalButtonPfd1");
    TOvalButton *const OvalButtonPfd2 = control<TOvalButton>("OvalButtonPfd2");
    TOvalButton *const OvalButtonPruefen = control<TOvalButton>("OvalButtonPruefen");
    TOvalButton *const OvalButtonWeiter = control<TOvalButton>("OvalButtonWeiter");
    TOvalButton *const OvalButtonFertig = control<TOvalButton>("OvalButtonFertig");
    const QList<TLabel *> LZeile = controls<TLabel>("LZeile");
    TPanel *const PTab = control<TPanel>("PTab");
    TLabel *const LTab1 = control<TLabel>("LTab1");
    TLabel *const LTab2 = control<TLabel>("LTab2");
    TEdit *const ETab = control<TEdit>("ETab");
    TImage *const ITabRichtig = control<TImage>("ITabRichtig");
    TImage *const ITabFalsch = control<TImage>("ITabFalsch");
    TPanel *const PtabHelp = control<TPanel>("PtabHelp");
    TImage *const IPfeil = control<TImage>("IPfeil");
    TMemo *const Memo1 = control<TMemo>("Memo1");
    QTimer *const Timer1 = control<QTimer>("Timer1");
    // The first index is the number, 0 or 1, the second the place of the tile or dot within its
    // row.
    const QList<TPanel *> PFaktor[2] = {controls<TPanel>("PFaktor[0]"), controls<TPanel>("PFaktor[1]")};
    const QList<TShape *> SPunkt[2] = {controls<TShape>("SPunkt[0]"), controls<TShape>("SPunkt[1]")};
};

const QString kNotPrime = QStringLiteral("Mindestens einer der Faktoren ist keine Primzahl!");
} // namespace

class TestComplete : public QObject
{
    Q_OBJECT

  private slots:
    // Each row multiplies to 12 and so passes the check of the product; it fails only when its
    // factors are tested for being prime.
    void rowWithAFactorThatIsNotPrimeOpensTheNextRow_data()
    {
        QTest::addColumn<QString>("row");
        QTest::newRow("composite factor") << "2*6";
        QTest::newRow("factor one") << "1*2*2*3";
        QTest::newRow("the number itself") << "12";
    }
    void rowWithAFactorThatIsNotPrimeOpensTheNextRow()
    {
        QFETCH(QString, row);
        TaskWindow f(kGgT12And18);
        f.open(0);
        f.accept(row);
        f.click(f.OvalButtonFertig);

        // One box for the whole row, not one for each factor that is not prime.
        QCOMPARE(f.log->messages.size(), 1);
        QCOMPARE(f.log->messages.front().caption, QStringLiteral("Fehlerhafte Primfaktordarstellung"));
        QCOMPARE(f.log->messages.front().text, kNotPrime);
        QCOMPARE(f.log->messages.front().icon, MessageIcon::None);
        QVERIFY(!f.Ppfd->isHidden());
        QVERIFY(f.PTab->isHidden());
        // The number is not loaded yet, so its opening button has to stay.
        QVERIFY(!f.OvalButtonPfd1->isHidden());
        QCOMPARE(f.row(), 1);
        QCOMPARE(f.LZeile[0]->text(), row);
        QVERIFY(!f.LZeile[0]->isHidden());
        QVERIFY(!f.control<TLabel>("LGleich[1]")->isHidden());
        // Rows are 32 apart: the first entry lies at y 45, the second at 77.
        QCOMPARE(f.Epfd->pos(), QPoint(72, 77));
        QVERIFY(f.Epfd->text().isEmpty());
        QVERIFY(f.OvalButtonFertig->isHidden());

        f.accept("2*2*3");
        f.click(f.OvalButtonFertig);
        // Still the one box from before: the prime row finishes without another.
        QCOMPARE(f.log->messages.size(), 1);
        QVERIFY(f.Ppfd->isHidden());
        // "2*2*3" has three factors, so the third tile must be shown.
        QVERIFY(!f.PFaktor[0][2]->isHidden());
    }

    // The next row appears once the box is closed. What follows a box asks the run, as every step does:
    // a workspace closed meanwhile stays closed (the fixture reaches the window past the box, which no
    // pupil's click, key or screen reader can).
    void nextRowAfterANotPrimeRowWaitsForItsBox_data()
    {
        QTest::addColumn<bool>("nextTaskMeanwhile");
        QTest::newRow("box closed") << false;
        QTest::newRow("next task posed while the box is open") << true;
    }
    void nextRowAfterANotPrimeRowWaitsForItsBox()
    {
        QFETCH(bool, nextTaskMeanwhile);
        // Draws for two tasks, because one of the cases goes on to the next task.
        TaskWindow f(kGgT12And18 + kGgT12And78);
        // The box's continuation is kept in openBoxes until the test calls it, which gives room
        // for something to happen in between.
        f.log->keepBoxesOpen = true;
        f.open(0);
        f.accept("2*6");
        f.click(f.OvalButtonFertig);
        QCOMPARE(f.log->openBoxes.size(), 1);
        // While the box is open the workspace stands still: the finished row stays, and neither
        // the next equals sign nor the entry is shown.
        QVERIFY(!f.Ppfd->isHidden());
        QVERIFY(f.control<TLabel>("LGleich[1]")->isHidden());
        QVERIFY(f.Epfd->isHidden());

        if (nextTaskMeanwhile) {
            // The right answer, 6, closes the workspace; the button then poses the task
            // ggT(12;78).
            f.type(f.control<TEdit>("EErgebnis"), "6\r");
            f.click(f.control<QWidget>("OvalButtonNaechsteAufgabe"));
        }
        // Closes the box: the continuation is taken off the list and then called.
        f.log->openBoxes.takeFirst()();
        // One comparison serves both cases: shown if the box was simply closed, hidden if the next
        // task came first.
        QCOMPARE(f.Ppfd->isHidden(), nextTaskMeanwhile);
        QCOMPARE(f.control<TLabel>("LGleich[1]")->isHidden(), nextTaskMeanwhile);
        QCOMPARE(f.Epfd->isHidden(), nextTaskMeanwhile);
        if (!nextTaskMeanwhile)
            QCOMPARE(f.row(), 1);
    }

    // Four rows are continued with OvalButtonWeiter and the fifth is refused by OvalButtonFertig.
    // That refusal has to scroll the rows just as continuing would.
    void refusedFifthRowScrollsTheRows()
    {
        TaskWindow f(kGgT12And18);
        f.open(0);
        for (const char *row : {"12", "2*6", "3*4", "4*3"}) {
            f.accept(row);
            f.click(f.OvalButtonWeiter);
        }
        f.accept("6*2");
        f.click(f.OvalButtonFertig);
        QCOMPARE(f.log->messageTexts(), QStringList{kNotPrime});
        QCOMPARE(f.row(), 4);
        QStringList shown;
        for (const TLabel *label : f.LZeile)
            shown << label->text();
        // "12" has scrolled out at the top. The last label keeps "6*2" as well, since the entry
        // now lies in its place: y 45 + 4 * 32 = 173.
        QCOMPARE(shown, (QStringList{"2*6", "3*4", "4*3", "6*2", "6*2"}));
        QCOMPARE(f.Epfd->pos(), QPoint(72, 173));
    }

    void primeRowLoadsTilesJoinedByDots()
    {
        TaskWindow f(kGgT12And18);
        f.load(0, "2*2*3");

        QVERIFY(f.Ppfd->isHidden());
        QVERIFY(!f.PTab->isHidden());
        QCOMPARE(f.PTab->height(), 121);
        QVERIFY(!f.LTab1->isHidden());
        QCOMPARE(f.LTab1->text(), QStringLiteral("12 ="));
        QVERIFY(f.LTab2->isHidden());
        QVERIFY(f.OvalButtonPfd1->isHidden());
        QVERIFY(!f.OvalButtonPfd2->isHidden());
        // A tile with one digit is 14 wide and followed by a gap of 6: 70 + 14 + 6 = 90, then 110.
        const QList<int> lefts{70, 90, 110};
        for (int i = 0; i < 3; ++i) {
            const TPanel *tile = f.PFaktor[0][i];
            QVERIFY(!tile->isHidden());
            QCOMPARE(tile->text(), i < 2 ? QStringLiteral("2") : QStringLiteral("3"));
            QCOMPARE(tile->geometry(), QRect(lefts[i], 45, 14, 30));
            QCOMPARE(tile->textColor(), QColor(Qt::blue));
        }
        // The second number's tiles are red even before that number is loaded.
        QCOMPARE(f.PFaktor[1][0]->textColor(), QColor(Qt::red));
        QVERIFY(f.PFaktor[0][3]->isHidden());
        // A dot stands to the left of the tile with its index, so the first tile has none.
        QVERIFY(f.SPunkt[0][0]->isHidden());
        // The first tile ends at 84; the dot takes 85 to 89 and the next tile starts at 90.
        QCOMPARE(f.SPunkt[0][1]->geometry(), QRect(85, 58, 4, 4));
        QCOMPARE(f.SPunkt[0][2]->geometry(), QRect(105, 58, 4, 4));
        QVERIFY(!f.SPunkt[0][1]->isHidden() && !f.SPunkt[0][2]->isHidden());
        QVERIFY(f.SPunkt[0][3]->isHidden());
        // The right edge belongs to the last tile: 110 + 14.
        QCOMPARE(f.rightEdge(), 124);

        // With one number loaded the table stays collapsed and its tiles stay still.
        QVERIFY(!f.Timer1->isActive());
        QVERIFY(!f.tableActive());
        QVERIFY(f.log->pauses.isEmpty());
    }

    // The tile is made from the value read, not from the typed piece: "03" would have needed the
    // width for two digits.
    void leadingZeroLoadsThePlainNumber()
    {
        TaskWindow f(kGgT12And18);
        f.load(0, "2*2*03");
        QCOMPARE(f.PFaktor[0][2]->text(), QStringLiteral("3"));
        QCOMPARE(f.PFaktor[0][2]->width(), 14);
        QCOMPARE(f.rightEdge(), 124);
    }

    // The table must open in the same state whichever number is finished first.
    void secondNumberOpensTheTable_data()
    {
        QTest::addColumn<int>("firstLoaded");
        QTest::newRow("number 0 first") << 0;
        QTest::newRow("number 1 first") << 1;
    }
    void secondNumberOpensTheTable()
    {
        QFETCH(int, firstLoaded);
        TaskWindow f(kGgT12And18 + kGgT12And78);
        const QStringList rows{"2*2*3", "2*3*13"};
        // The first task leaves sorted tiles, a tick and a finished reveal behind. Without it, the
        // checks for a fresh table below would pass even if nothing were reset.
        f.solveWithAUsedTable();
        // Pauses of the first task would otherwise be counted with those of the second.
        f.log->pauses.clear();
        f.load(firstLoaded, rows[firstLoaded]);
        // 1 - firstLoaded is the other number: 0 becomes 1 and 1 becomes 0.
        f.load(1 - firstLoaded, rows[1 - firstLoaded]);

        // "13" makes the tile 24 wide instead of 14, so the right edge moves to 110 + 24 = 134.
        QCOMPARE(f.PFaktor[1][2]->geometry(), QRect(110, 77, 24, 30));
        QCOMPARE(f.PFaktor[1][2]->text(), QStringLiteral("13"));
        QCOMPARE(f.rightEdge(), 134);
        // Placed from the wider of the two rows: 134 + 10 = 144 for the arrow, and the memo 32
        // further at 176.
        QCOMPARE(f.IPfeil->x(), 144);
        QCOMPARE(f.Memo1->x(), 176);
        QVERIFY(f.IPfeil->isHidden() && f.Memo1->isHidden());
        QVERIFY(f.OvalButtonPfd1->isHidden() && f.OvalButtonPfd2->isHidden());
        QVERIFY(!f.LTab1->isHidden() && !f.LTab2->isHidden());
        QVERIFY(f.Ppfd->isHidden());
        // A single pause for both numbers: loading the first one adds none.
        QCOMPARE(f.log->pauses, QList<int>{1000});
        // The dots leave the tiles they joined: hidden, they now lie at the height of the two
        // target rows.
        for (int j = 0; j < f.SPunkt[0].size(); ++j) {
            QVERIFY(f.SPunkt[0][j]->isHidden() && f.SPunkt[1][j]->isHidden());
            QCOMPARE(f.SPunkt[0][j]->y(), 138);
            QCOMPARE(f.SPunkt[1][j]->y(), 173);
        }
        QVERIFY(f.Timer1->isActive());
        QVERIFY(f.revealStep() <= 1); // a real tick of the started timer may already have come
        // The first task had left three and two tiles in these rows.
        QCOMPARE(f.targetRow(0), QList<int>());
        QCOMPARE(f.targetRow(1), QList<int>());
        QVERIFY(f.tableActive());
        QCOMPARE(
            f.PtabHelp->text(),
            QStringLiteral(
                " Klicke die einzelnen Faktoren mit der Maus an und ziehe sie zum Sortieren nach unten."));
        QVERIFY(f.ITabRichtig->isHidden() && f.ITabFalsch->isHidden());
        QVERIFY(f.PtabHelp->isHidden());
    }
};

QTEST_MAIN(TestComplete)
#include "tst_complete.moc"
