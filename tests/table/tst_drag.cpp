#include "support/formfixture.h"
#include "support/mouse.h"
#include "table/reveal.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tmemo.h"
#include "widgets/tpanel.h"
#include "widgets/tshape.h"

#include <QTest>

namespace {
constexpr int kSourceTop[2] = {45, 77};
constexpr int kTargetTop[2] = {126, 161};
constexpr int kTargetDotTop[2] = {138, 173};

const QList<int> kGgT12And18 = taskScript(true, {2, 2, 3}, {3, 2, 3});

enum class Loaded
{
    Nothing,
    FirstNumber,
    Both
};

// The table of the task ggT(12;18) = 6 as the pupil's road leaves it: both numbers loaded and the table
// revealed, only number 0 loaded, or nothing loaded yet. 12 = 2*2*3 is blue and 18 = 2*3*3 red, every
// tile 14 wide, at lefts 70, 90 and 110 of its source row.
struct TableFixture : FormFixture
{
    explicit TableFixture(Loaded loaded = Loaded::Both) : FormFixture(kGgT12And18)
    {
        if (loaded == Loaded::Both)
            openTable("2*2*3", "2*3*3");
        else if (loaded == Loaded::FirstNumber)
            loadNumber(0, "2*2*3");
    }

    TPanel *tile(int k, int i) const
    {
        return control<TPanel>(QStringLiteral("PFaktor[%1][%2]").arg(k).arg(i));
    }
    static QPoint sourcePlace(int k, int i) { return {70 + 20 * i, kSourceTop[k]}; }

    // A target row as "index@left" per tile, in the row's order.
    QString targetRowText(int k) const
    {
        QStringList tiles;
        for (const int i : targetRow(k))
            tiles << QStringLiteral("%1@%2").arg(i).arg(tile(k, i)->x());
        return tiles.join(u' ');
    }

    const QList<TShape *> SPunkt[2] = {controls<TShape>("SPunkt[0]"), controls<TShape>("SPunkt[1]")};
    TShape *const STab1 = control<TShape>("STab1");
    TShape *const Stab2 = control<TShape>("Stab2");
    TImage *const IPfeil = control<TImage>("IPfeil");
    TMemo *const Memo1 = control<TMemo>("Memo1");
};
} // namespace

class TestDrag : public QObject
{
    Q_OBJECT

  private slots:
    void dropSnapsOnlyInsideOwnTargetRow_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("blue top 110") << 0 << QPoint(150, 110) << true;
        QTest::newRow("blue top 142") << 0 << QPoint(150, 142) << true;
        QTest::newRow("blue top 109") << 0 << QPoint(150, 109) << false;
        QTest::newRow("blue top 143") << 0 << QPoint(150, 143) << false;
        QTest::newRow("red top 145") << 1 << QPoint(150, 145) << true;
        QTest::newRow("red top 177") << 1 << QPoint(150, 177) << true;
        QTest::newRow("red top 144") << 1 << QPoint(150, 144) << false;
        QTest::newRow("red top 178") << 1 << QPoint(150, 178) << false;
        QTest::newRow("left 68") << 0 << QPoint(68, 126) << true;
        QTest::newRow("left 67") << 0 << QPoint(67, 126) << false;
        QTest::newRow("right end 445") << 1 << QPoint(445 - 14, 161) << true;
        QTest::newRow("right end 446") << 1 << QPoint(446 - 14, 161) << false;
        QTest::newRow("blue on the red target row") << 0 << QPoint(150, 161) << false;
        QTest::newRow("red on the blue target row") << 1 << QPoint(150, 126) << false;
    }
    void dropSnapsOnlyInsideOwnTargetRow()
    {
        QFETCH(int, k);
        QFETCH(QPoint, to);
        QFETCH(bool, accepted);
        TableFixture t;
        TPanel *tile = t.tile(k, 1);
        drag(tile, to);

        QCOMPARE(tile->pos(), accepted ? QPoint(to.x(), kTargetTop[k]) : TableFixture::sourcePlace(k, 1));
        QCOMPARE(t.targetRow(k), accepted ? QList<int>{1} : QList<int>());
        QCOMPARE(t.targetRow(1 - k), QList<int>());
        // The first tile of a row gets no dot; the frame shows only while the button is down.
        for (const TShape *dot : t.SPunkt[k])
            QVERIFY(dot->isHidden());
        QVERIFY(t.STab1->isHidden());
        QVERIFY(t.Stab2->isHidden());
    }

    // Blue tiles 0, 1 and 2 (all "2" or "3", 14 wide) dragged one after another: "i@left" drops tile i
    // into the target row at that left, "i@left,top" anywhere else. The row is given left to right.
    void targetRowKeepsOrderGapsAndDots_data()
    {
        QTest::addColumn<QString>("drags");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QString>("row");
        const Qt::MouseButton left = Qt::LeftButton;
        QTest::newRow("first tile stays where dropped") << "1@200" << left << "1@200";
        QTest::newRow("right button drags like the left")
            << "1@200 0@150" << Qt::RightButton << "0@150 1@200";
        QTest::newRow("middle button drags like the left")
            << "1@200 0@150" << Qt::MiddleButton << "0@150 1@200";
        QTest::newRow("inserted between two, pushed on")
            << "0@100 1@130 2@110" << left << "0@100 2@118 1@136";
        QTest::newRow("equal left from the source row goes behind") << "0@150 1@150" << left << "0@150 1@168";
        QTest::newRow("moved right onto another lands before it")
            << "0@100 1@150 0@150" << left << "0@150 1@168";
        QTest::newRow("moved left onto another lands behind it")
            << "0@100 1@150 1@100" << left << "0@100 1@118";
        QTest::newRow("moved to the far left goes first, gap stays")
            << "0@150 1@200 1@70" << left << "1@70 0@150";
        QTest::newRow("taken from the row and dropped outside returns")
            << "0@150 1@200 1@300,60" << left << "0@150 1@200";
        QTest::newRow("push past the right end sends the tile back") << "0@425 1@425" << left << "0@425";
        QTest::newRow("pushed to end exactly at the right end stays")
            << "0@413 1@413" << left << "0@413 1@431";
        QTest::newRow("pushed to end one pixel past the right end goes back")
            << "0@414 1@414" << left << "0@414";
        QTest::newRow("click without moving changes nothing")
            << "0@150 1@200 0@150,126 2@110,45" << left << "0@150 1@200";
    }
    void targetRowKeepsOrderGapsAndDots()
    {
        QFETCH(QString, drags);
        QFETCH(Qt::MouseButton, button);
        QFETCH(QString, row);
        TableFixture t;
        for (const QString &step : drags.split(u' ')) {
            const QStringList indexAndPlace = step.split(u'@');
            const QStringList place = indexAndPlace[1].split(u',');
            const int top = place.size() > 1 ? place[1].toInt() : 130;
            drag(t.tile(0, indexAndPlace[0].toInt()), QPoint(place[0].toInt(), top), button);
        }

        QCOMPARE(t.targetRowText(0), row);
        const QList<int> inRow = t.targetRow(0);
        for (int c = 0; c < inRow.size(); ++c) {
            const TPanel *tile = t.tile(0, inRow[c]);
            QCOMPARE(tile->y(), kTargetTop[0]);
            // The dot before each tile but the first fills the 4 pixels left of it.
            QCOMPARE(t.SPunkt[0][c]->isHidden(), c == 0);
            if (c > 0)
                QCOMPARE(t.SPunkt[0][c]->geometry(), QRect(tile->x() - 4, kTargetDotTop[0], 4, 4));
        }
        for (int c = int(inRow.size()); c < t.SPunkt[0].size(); ++c)
            QVERIFY(t.SPunkt[0][c]->isHidden());
        for (int i = 0; i < 3; ++i) {
            if (!row.contains(QStringLiteral("%1@").arg(i)))
                QCOMPARE(t.tile(0, i)->pos(), TableFixture::sourcePlace(0, i));
        }
    }

    void pressedTileFollowsThePointerWithItsFrameShown()
    {
        TableFixture t;
        TPanel *tile = t.tile(1, 2);
        Mouse mouse;
        mouse.grab(tile, Qt::LeftButton);
        QVERIFY(t.IPfeil->isHidden());
        QVERIFY(t.Memo1->isHidden());
        QVERIFY(!t.Stab2->isHidden());
        QVERIFY(t.STab1->isHidden());
        // The pointer runs ahead of the tile over other controls; the grabbed point catches up with it.
        mouse.moveBy(tile, {-60, 250});
        QCOMPARE(tile->pos(), TableFixture::sourcePlace(1, 2) + QPoint(-60, 250));
        mouse.moveTo(tile, {200, 300});
        QCOMPARE(tile->pos(), QPoint(200, 300));
        mouse.release(tile, Qt::LeftButton);
        QCOMPARE(tile->pos(), TableFixture::sourcePlace(1, 2));
        QVERIFY(t.Stab2->isHidden());
        // Without a button down the tile no longer follows.
        mouse.moveTo(tile, {150, 150});
        QCOMPARE(tile->pos(), TableFixture::sourcePlace(1, 2));
    }

    void tilesStayStillWhileOnlyOneNumberIsLoaded()
    {
        TableFixture t(Loaded::FirstNumber);
        TPanel *tile = t.tile(0, 0);
        Mouse mouse;
        mouse.grab(tile, Qt::LeftButton);
        QVERIFY(t.STab1->isHidden());
        mouse.moveTo(tile, {150, 126});
        QCOMPARE(tile->pos(), TableFixture::sourcePlace(0, 0));
        mouse.release(tile, Qt::LeftButton);
        QCOMPARE(tile->pos(), TableFixture::sourcePlace(0, 0));
        QCOMPARE(t.targetRow(0), QList<int>());
    }

    void secondButtonDuringADragIsIgnoredUntilItsOwnRelease()
    {
        TableFixture t;
        drag(t.tile(0, 0), QPoint(100, 126));

        // The second press neither restarts the drag at the tile's new place nor ends it.
        TPanel *tile = t.tile(0, 1);
        Mouse mouse;
        mouse.grab(tile, Qt::LeftButton);
        mouse.moveTo(tile, {300, 130});
        mouse.press(tile, Qt::RightButton);
        mouse.release(tile, Qt::RightButton);
        QVERIFY(!t.STab1->isHidden());
        QCOMPARE(t.targetRow(0).size(), 1);
        mouse.moveTo(tile, {200, 60});
        mouse.release(tile, Qt::LeftButton);
        QCOMPARE(tile->pos(), TableFixture::sourcePlace(0, 1));
        QCOMPARE(t.targetRowText(0), "0@100");

        // Released in the other order, the first release drops the tile once and the second does nothing.
        mouse.grab(tile, Qt::MiddleButton);
        mouse.moveTo(tile, {105, 130});
        mouse.press(tile, Qt::LeftButton);
        mouse.release(tile, Qt::MiddleButton);
        mouse.release(tile, Qt::LeftButton);
        QCOMPARE(t.targetRowText(0), "0@100 1@118");
        QVERIFY(t.SPunkt[0][2]->isHidden());

        // Afterwards any single button starts a drag again.
        drag(t.tile(0, 2), QPoint(200, 126), Qt::RightButton);
        QCOMPARE(t.targetRowText(0), "0@100 1@118 2@200");
    }

    // The pupil's whole road: both numbers factorized in the workspace, the table revealed, tiles
    // sorted and the factorization of the answer checked under them.
    void tilesLoadedFromTheWorkspaceSortAndTheCheckTakesTheProduct()
    {
        TableFixture f(Loaded::Nothing);
        for (const auto &[opener, row] :
             {std::pair{"OvalButtonPfd1", "2*2*3"}, {"OvalButtonPfd2", "2*3*3"}}) {
            f.click(f.control<QWidget>(opener));
            f.type(f.control<TEdit>("Epfd"), row);
            f.click(f.control<QWidget>("OvalButtonPruefen"));
            f.click(f.control<QWidget>("OvalButtonFertig"));
        }
        f.tick("Timer1", kRevealSteps);
        QVERIFY(!f.IPfeil->isHidden());

        drag(f.tile(0, 2), {200, 130});
        drag(f.tile(0, 0), {190, 130});
        drag(f.tile(1, 1), {160, 150});
        drag(f.tile(1, 2), {150, 170}, Qt::RightButton);
        QCOMPARE(f.targetRowText(0), "0@190 2@208");
        QCOMPARE(f.targetRowText(1), "2@150 1@168");
        QCOMPARE(f.SPunkt[0][1]->geometry(), QRect(204, 138, 4, 4));
        QCOMPARE(f.SPunkt[1][1]->geometry(), QRect(164, 173, 4, 4));
        QVERIFY(f.IPfeil->isHidden() && f.Memo1->isHidden());

        f.type(f.control<TEdit>("ETab"), "2*3");
        f.pressEnter();
        QVERIFY(!f.control<TImage>("ITabRichtig")->isHidden());
        QVERIFY(f.log->messages.isEmpty());
    }

    // A press on another panel of the table, such as its help line, picks up no tile.
    void pressOnAnotherPanelPicksUpNothing()
    {
        TableFixture t;
        Mouse mouse;
        auto *help = t.control<TPanel>("PtabHelp");
        mouse.grab(help, Qt::LeftButton);
        mouse.moveBy(help, {0, -100});
        QVERIFY(!t.tileHeld());
        mouse.release(help, Qt::LeftButton);
        QVERIFY(t.log->messages.isEmpty());
        QVERIFY(!t.IPfeil->isHidden());
        QVERIFY(t.STab1->isHidden() && t.Stab2->isHidden());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(t.tile(0, i)->pos(), TableFixture::sourcePlace(0, i));
    }
};

QTEST_MAIN(TestDrag)
#include "tst_drag.moc"
