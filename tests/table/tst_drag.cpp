#include "support/formfixture.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tmemo.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"
#include "widgets/tshape.h"

#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {
constexpr int kSourceTop[2] = {45, 77};
constexpr int kTargetTop[2] = {126, 161};
constexpr int kTargetDotTop[2] = {138, 173};

// The table as loading both numbers leaves it, or with only number 0 loaded: 12 = 2*2*3 in blue and
// 18 = 2*3*3 in red, every tile 14 wide, at lefts 70, 90 and 110 of its source row.
struct TableFixture
{
    explicit TableFixture(bool bothLoaded = true) : form(*f.form)
    {
        form.Zahlen = {12, 18};
        load(0, {2, 2, 3});
        form.PTab->show();
        form.LTab1->show();
        if (!bothLoaded)
            return;
        load(1, {2, 3, 3});
        form.LTab2->show();
        for (int k = 0; k < 2; ++k) {
            for (TShape *dot : form.SPunkt[k]) {
                dot->move(dot->x(), kTargetDotTop[k]);
                dot->hide();
            }
        }
        form.PTab->resize(form.PTab->width(), 337);
        form.LTab1->move(form.LTab1->x(), 128);
        form.LTab2->move(form.LTab2->x(), 163);
        form.IPfeil->show();
        form.Memo1->show();
        form.ZielAnzahl = {0, 0};
        form.TabelleAktiv = true;
    }

    void load(int k, std::initializer_list<int> factors)
    {
        int i = 0;
        for (int factor : factors) {
            TPanel *tile = form.PFaktor[k][i];
            tile->setText(QString::number(factor));
            tile->resize(10 * int(tile->text().size()) + 4, tile->height());
            if (i > 0) {
                const TPanel *before = form.PFaktor[k][i - 1];
                form.SPunkt[k][i]->move(before->x() + before->width() + 1, form.SPunkt[k][i]->y());
                form.SPunkt[k][i]->show();
                tile->move(before->x() + before->width() + 6, tile->y());
            }
            tile->show();
            ++i;
        }
    }

    TPanel *tile(int k, int i) const { return form.PFaktor[k][i]; }
    static QPoint sourcePlace(int k, int i) { return {70 + 20 * i, kSourceTop[k]}; }

    FormFixture f;
    TForm1 &form;
};

// The point at which the tests grab a tile, in its own coordinates.
constexpr QPoint kGrip(5, 7);

// The mouse as the system delivers it to the window: whatever lies under the pointer gets the press,
// and the pressed control keeps the mouse until its buttons are released.
struct Mouse
{
    void grab(TPanel *tile, Qt::MouseButton button)
    {
        at = tile->mapTo(tile->window(), kGrip);
        press(tile, button);
    }
    void press(TPanel *tile, Qt::MouseButton button) { QTest::mousePress(window(tile), button, {}, at); }
    // Moves the pointer until the held tile's top-left corner stands at `to` within the table.
    void moveTileTo(TPanel *tile, QPoint to)
    {
        at += to - tile->pos();
        QTest::mouseMove(window(tile), at);
    }
    void release(TPanel *tile, Qt::MouseButton button) { QTest::mouseRelease(window(tile), button, {}, at); }
    static QWindow *window(TPanel *tile) { return tile->window()->windowHandle(); }

    QPoint at;
};

// Drags a tile with one button until its top-left corner stands at `to` within the table.
void drag(TPanel *tile, QPoint to, Qt::MouseButton button = Qt::LeftButton)
{
    Mouse mouse;
    mouse.grab(tile, button);
    mouse.moveTileTo(tile, to);
    mouse.release(tile, button);
}

// A target row as "index@left" per tile, in the row's order.
QString targetRow(const TForm1 &form, int k)
{
    QStringList tiles;
    for (int c = 0; c < form.ZielAnzahl[k]; ++c) {
        const int i = form.ZielFolge[k][c];
        tiles << QStringLiteral("%1@%2").arg(i).arg(form.PFaktor[k][i]->x());
    }
    return tiles.join(u' ');
}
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
        QCOMPARE(t.form.ZielAnzahl[k], accepted ? 1 : 0);
        QCOMPARE(t.form.ZielAnzahl[1 - k], 0);
        if (accepted)
            QCOMPARE(t.form.ZielFolge[k][0], 1);
        // The first tile of a row gets no dot; the frame shows only while the button is down.
        for (int c = 0; c < kMaxFaktoren; ++c)
            QVERIFY(t.form.SPunkt[k][c]->isHidden());
        QVERIFY(t.form.STab1->isHidden());
        QVERIFY(t.form.Stab2->isHidden());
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

        QCOMPARE(targetRow(t.form, 0), row);
        QStringList inRow;
        for (int c = 0; c < t.form.ZielAnzahl[0]; ++c) {
            const TPanel *tile = t.tile(0, t.form.ZielFolge[0][c]);
            QCOMPARE(tile->y(), kTargetTop[0]);
            inRow << tile->text();
            // The dot before each tile but the first fills the 4 pixels left of it.
            QCOMPARE(t.form.SPunkt[0][c]->isHidden(), c == 0);
            if (c > 0)
                QCOMPARE(t.form.SPunkt[0][c]->geometry(), QRect(tile->x() - 4, kTargetDotTop[0], 4, 4));
        }
        for (int c = t.form.ZielAnzahl[0]; c < kMaxFaktoren; ++c)
            QVERIFY(t.form.SPunkt[0][c]->isHidden());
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
        QVERIFY(t.form.IPfeil->isHidden());
        QVERIFY(t.form.Memo1->isHidden());
        QVERIFY(!t.form.Stab2->isHidden());
        QVERIFY(t.form.STab1->isHidden());
        // The pointer runs ahead of the tile over other controls; the grabbed point catches up with it.
        const QPoint ahead = mouse.at + QPoint(-60, 250);
        mouse.at = ahead;
        QTest::mouseMove(Mouse::window(tile), ahead);
        QCOMPARE(tile->pos(), TableFixture::sourcePlace(1, 2) + QPoint(-60, 250));
        mouse.moveTileTo(tile, {200, 300});
        QCOMPARE(tile->pos(), QPoint(200, 300));
        mouse.release(tile, Qt::LeftButton);
        QCOMPARE(tile->pos(), TableFixture::sourcePlace(1, 2));
        QVERIFY(t.form.Stab2->isHidden());
        // Without a button down the tile no longer follows.
        mouse.moveTileTo(tile, {150, 150});
        QCOMPARE(tile->pos(), TableFixture::sourcePlace(1, 2));
    }

    void tilesStayStillWhileOnlyOneNumberIsLoaded()
    {
        TableFixture t(false);
        TPanel *tile = t.tile(0, 0);
        Mouse mouse;
        mouse.grab(tile, Qt::LeftButton);
        QVERIFY(t.form.STab1->isHidden());
        mouse.moveTileTo(tile, {150, 126});
        QCOMPARE(tile->pos(), TableFixture::sourcePlace(0, 0));
        mouse.release(tile, Qt::LeftButton);
        QCOMPARE(tile->pos(), TableFixture::sourcePlace(0, 0));
        QCOMPARE(t.form.ZielAnzahl[0], 0);
    }

    void secondButtonDuringADragIsIgnoredUntilItsOwnRelease()
    {
        TableFixture t;
        drag(t.tile(0, 0), QPoint(100, 126));

        // The second press neither restarts the drag at the tile's new place nor ends it.
        TPanel *tile = t.tile(0, 1);
        Mouse mouse;
        mouse.grab(tile, Qt::LeftButton);
        mouse.moveTileTo(tile, {300, 130});
        mouse.press(tile, Qt::RightButton);
        mouse.release(tile, Qt::RightButton);
        QVERIFY(!t.form.STab1->isHidden());
        QCOMPARE(t.form.ZielAnzahl[0], 1);
        mouse.moveTileTo(tile, {200, 60});
        mouse.release(tile, Qt::LeftButton);
        QCOMPARE(tile->pos(), TableFixture::sourcePlace(0, 1));
        QCOMPARE(targetRow(t.form, 0), "0@100");

        // Released in the other order, the first release drops the tile once and the second does nothing.
        mouse.grab(tile, Qt::MiddleButton);
        mouse.moveTileTo(tile, {105, 130});
        mouse.press(tile, Qt::LeftButton);
        mouse.release(tile, Qt::MiddleButton);
        mouse.release(tile, Qt::LeftButton);
        QCOMPARE(targetRow(t.form, 0), "0@100 1@118");
        QVERIFY(t.form.SPunkt[0][2]->isHidden());

        // Afterwards any single button starts a drag again.
        drag(t.tile(0, 2), QPoint(200, 126), Qt::RightButton);
        QCOMPARE(targetRow(t.form, 0), "0@100 1@118 2@200");
    }

    // The pupil's whole road: both numbers factorized in the workspace, the table revealed, tiles
    // sorted and the factorization of the answer checked under them.
    void tilesLoadedFromTheWorkspaceSortAndTheCheckTakesTheProduct()
    {
        FormFixture f;
        TForm1 &form = *f.form;
        form.Zahlen = {12, 18};
        form.Ergebnis = 6;
        for (const auto &[button, row] :
             {std::pair{form.OvalButtonPfd1, "2*2*3"}, {form.OvalButtonPfd2, "2*3*3"}}) {
            f.click(button);
            f.type(form.Epfd, row);
            f.click(form.OvalButtonPruefen);
            f.click(form.OvalButtonFertig);
        }
        while (form.Timer1->isActive())
            form.Timer1Timer();
        QVERIFY(!form.IPfeil->isHidden());

        drag(form.PFaktor[0][2], {200, 130});
        drag(form.PFaktor[0][0], {190, 130});
        drag(form.PFaktor[1][1], {160, 150});
        drag(form.PFaktor[1][2], {150, 170}, Qt::RightButton);
        QCOMPARE(targetRow(form, 0), "0@190 2@208");
        QCOMPARE(targetRow(form, 1), "2@150 1@168");
        QCOMPARE(form.SPunkt[0][1]->geometry(), QRect(204, 138, 4, 4));
        QCOMPARE(form.SPunkt[1][1]->geometry(), QRect(164, 173, 4, 4));
        QVERIFY(form.IPfeil->isHidden() && form.Memo1->isHidden());

        f.type(form.ETab, "2*3");
        f.pressEnter();
        QVERIFY(!form.ITabRichtig->isHidden());
        QVERIFY(f.log->messages.isEmpty());
    }

    void eventOfAnUnknownPanelIsReported()
    {
        TableFixture t;
        t.form.NewMouseDown(t.form.PtabHelp, Qt::LeftButton, 3, 3);
        QCOMPARE(t.f.log->messages.size(), 1);
        QCOMPARE(t.f.log->messages[0].caption, "Fehler!!!");
        QCOMPARE(t.f.log->messages[0].text, "Primfaktor-Panel konnte nicht zugeordnet werden!");
        QCOMPARE(t.f.log->messages[0].icon, MessageIcon::None);
        QVERIFY(!t.form.IPfeil->isHidden());

        // Controls that are no panels are ignored without a word.
        t.form.NewMouseDown(t.form.IPfeil, Qt::LeftButton, 3, 3);
        QCOMPARE(t.f.log->messages.size(), 1);
    }
};

QTEST_MAIN(TestDrag)
#include "tst_drag.moc"
