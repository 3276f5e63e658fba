// Sorting the tiles by keyboard: Tab reaches a tile of the open table, Space picks it up, the arrows
// move it, Space puts it down. Every keyboard drop must end exactly as a mouse drop at that place.
#include "support/announcements.h"
#include "support/formfixture.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"
#include "widgets/tshape.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QtMath>

namespace {
struct Move
{
    int k;     // the number
    int i;     // the tile
    int left;  // where it is put down
    bool down; // into the target row, or left at the height of the source row
};

// A window with ggT(12;18) posed and its table open, loaded through the workspace.
struct OpenTable : FormFixture
{
    OpenTable() : FormFixture(taskScript(true, {2, 2, 3}, {3, 2, 3}))
    {
        openTable(QStringLiteral("2*2*3"), QStringLiteral("2*3*3"));
    }

    TPanel *tile(int k, int i) const
    {
        return control<TPanel>(QStringLiteral("PFaktor[%1][%2]").arg(k).arg(i));
    }

    void dropByMouse(const Move &m) const
    {
        TPanel *t = tile(m.k, m.i);
        const QPoint grip(5, 5);
        const QPoint to(m.left, m.down ? (m.k == 0 ? 126 : 161) : t->y());
        QTest::mousePress(window()->windowHandle(), Qt::LeftButton, {}, t->mapTo(window(), grip));
        const QPoint at = t->parentWidget()->mapTo(window(), to + grip);
        QTest::mouseMove(window()->windowHandle(), at);
        QTest::mouseRelease(window()->windowHandle(), Qt::LeftButton, {}, at);
    }

    void focusByTab(QWidget *target) const
    {
        for (int presses = 0; QApplication::focusWidget() != target; ++presses) {
            QVERIFY2(presses < 1000, "Tab never reaches the tile");
            key(Qt::Key_Tab, QStringLiteral("\t"));
        }
    }

    void dropByKeyboard(const Move &m) const
    {
        TPanel *t = tile(m.k, m.i);
        focusByTab(t);
        key(Qt::Key_Space, QStringLiteral(" "));
        if (m.down)
            key(Qt::Key_Down);
        int dx = m.left - t->x();
        for (; std::abs(dx) >= 10; dx -= dx > 0 ? 10 : -10)
            key(dx > 0 ? Qt::Key_Right : Qt::Key_Left);
        for (; dx != 0; dx -= dx > 0 ? 1 : -1)
            key(dx > 0 ? Qt::Key_Right : Qt::Key_Left, {}, Qt::ShiftModifier);
        key(Qt::Key_Space, QStringLiteral(" "));
    }

    // The tiles and dots of both numbers and the order of the target rows, as a pupil sees them.
    QString state() const
    {
        QString text;
        for (int k = 0; k < 2; ++k) {
            for (int i = 0; i < 3; ++i) {
                const QRect r = tile(k, i)->geometry();
                const TShape *dot = control<TShape>(QStringLiteral("SPunkt[%1][%2]").arg(k).arg(i));
                text += QStringLiteral("tile %1/%2 %3,%4 %5; dot %6 %7\n")
                            .arg(k)
                            .arg(i)
                            .arg(r.x())
                            .arg(r.y())
                            .arg(tile(k, i)->accessibleName())
                            .arg(dot->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"))
                            .arg(dot->x());
            }
            QStringList order;
            for (const int i : targetRow(k))
                order << QString::number(i);
            text += QStringLiteral("target row %1: %2\n").arg(k).arg(order.join(u' '));
        }
        for (const char *frame : {"STab1", "Stab2"})
            text += QStringLiteral("%1 %2\n")
                        .arg(QLatin1String(frame))
                        .arg(control<TShape>(QLatin1String(frame))->isHidden());
        return text;
    }

    // The tiles whose names say another row than the one they stand in.
    QStringList misnamedTiles() const
    {
        QStringList misnamed;
        for (int k = 0; k < 2; ++k) {
            for (int i = 0; i < 3; ++i) {
                const TPanel *t = tile(k, i);
                const bool inTargetRow = t->y() == (k == 0 ? 126 : 161);
                if (!t->accessibleName().contains(inTargetRow ? u"untere Reihe" : u"obere Reihe"))
                    misnamed << t->objectName() + QStringLiteral(": ") + t->accessibleName();
            }
        }
        return misnamed;
    }
};
} // namespace

Q_DECLARE_METATYPE(QList<Move>)

class TestTileKeyboard : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { recordAnnouncements(); }

    void keyboardDropEndsAsTheMouseDropAtThatPlace_data()
    {
        QTest::addColumn<QList<Move>>("moves");
        QTest::newRow("first tile into an empty row") << QList<Move>{{0, 2, 150, true}};
        QTest::newRow("a tile before another") << QList<Move>{{0, 2, 150, true}, {0, 0, 120, true}};
        QTest::newRow("at the same left goes behind and is pushed on")
            << QList<Move>{{1, 0, 100, true}, {1, 1, 100, true}, {1, 2, 100, true}};
        QTest::newRow("too close to its neighbour is pushed")
            << QList<Move>{{0, 0, 200, true}, {0, 1, 205, true}};
        QTest::newRow("moved within the target row")
            << QList<Move>{{0, 0, 100, true}, {0, 1, 140, true}, {0, 0, 300, true}};
        QTest::newRow("refused past the right end") << QList<Move>{{0, 0, 435, true}};
        QTest::newRow("refused left of the row") << QList<Move>{{1, 1, 67, true}};
        QTest::newRow("refused outside the row's window") << QList<Move>{{0, 1, 200, false}};
        QTest::newRow("refused where the row would push it past its end")
            << QList<Move>{{0, 0, 420, true}, {0, 1, 425, true}};
    }
    void keyboardDropEndsAsTheMouseDropAtThatPlace()
    {
        QFETCH(QList<Move>, moves);
        OpenTable byMouse;
        OpenTable byKeyboard;
        for (const Move &m : moves) {
            byMouse.dropByMouse(m);
            byKeyboard.dropByKeyboard(m);
            QCOMPARE(byKeyboard.state(), byMouse.state());
            QCOMPARE(byKeyboard.misnamedTiles(), QStringList());
        }
        QVERIFY(byKeyboard.log->messages.isEmpty());
    }

    // A pupil who sorts by keyboard hears each step: picked up, at a row's height, put down where, or
    // back where it was; and at the target row's height, which factor of the other number the tile
    // stands under or over, and when a row is complete.
    void tilesSayWhatHappensToThem()
    {
        struct Step
        {
            int k;
            int i;
            QList<Qt::Key> keys;
            // Messages given in one turn of the event loop are spoken together, joined like this.
            QString said;
        };
        const auto space = Qt::Key_Space;
        const QString alone = QStringLiteral(", allein, kein Primfaktor der zweiten Zahl darunter");
        const QList<Step> steps{
            {0, 2, {space}, QStringLiteral("Primfaktor 3 aufgenommen")},
            {0, 2, {Qt::Key_Down}, QStringLiteral("auf Höhe der unteren Reihe") + alone},
            {0, 2, {space}, QStringLiteral("Primfaktor 3 in der unteren Reihe an Stelle 1 abgelegt") + alone},
            {0,
             0,
             {space, Qt::Key_Down, space},
             QStringLiteral("Primfaktor 2 aufgenommen. auf Höhe der unteren Reihe%1. "
                            "Primfaktor 2 in der unteren Reihe an Stelle 1 abgelegt%1")
                 .arg(alone)},
            {0,
             1,
             {space, space},
             QStringLiteral("Primfaktor 2 aufgenommen. Ablegen nicht möglich, zurück in der oberen Reihe")},
            {0,
             2,
             {space, Qt::Key_Up},
             QStringLiteral("Primfaktor 3 aufgenommen. auf Höhe der oberen Reihe")},
            {0, 2, {space}, QStringLiteral("Ablegen nicht möglich, zurück in der unteren Reihe")},
            // The red tiles say which blue factor stands over them, each time that changes.
            {1,
             0,
             {space, Qt::Key_Down, Qt::Key_Escape},
             QStringLiteral("Primfaktor 2 aufgenommen. auf Höhe der unteren Reihe, unter Primfaktor 2 der "
                            "ersten Zahl. zurück in der oberen Reihe")},
            {1,
             1,
             {space, Qt::Key_Down},
             QStringLiteral("Primfaktor 3 aufgenommen. auf Höhe der unteren Reihe, allein, kein Primfaktor "
                            "der ersten Zahl darüber")},
            {1, 1, {Qt::Key_Left}, QStringLiteral("unter Primfaktor 2 der ersten Zahl")},
            {1, 1, {Qt::Key_Left}, QString()},
            {1,
             1,
             {space},
             QStringLiteral("Primfaktor 3 in der unteren Reihe an Stelle 1 abgelegt, unter Primfaktor 2 der "
                            "ersten Zahl")},
            {0,
             1,
             {space, Qt::Key_Down, space},
             QStringLiteral(
                 "Primfaktor 2 aufgenommen. auf Höhe der unteren Reihe%1. Primfaktor 2 in der unteren "
                 "Reihe an Stelle 2 abgelegt%1. Alle Primfaktoren der ersten Zahl sind abgelegt")
                 .arg(alone)},
        };
        announcements().clear();
        OpenTable f;
        QTRY_VERIFY(announcements().join(u' ').contains(u"Primfaktoren von 18 in der Tabelle"));
        announcements().clear();
        for (const Step &step : steps) {
            f.focusByTab(f.tile(step.k, step.i));
            for (const Qt::Key key : step.keys) {
                const QString text = key == space            ? QStringLiteral(" ")
                                     : key == Qt::Key_Escape ? QStringLiteral("\x1b")
                                                             : QString();
                f.key(key, text);
            }
            QCoreApplication::processEvents();
            QTRY_COMPARE(announcements().join(QStringLiteral(". ")), step.said);
            announcements().clear();
        }
        QCOMPARE(f.targetRow(0), (QList<int>{0, 1, 2}));
        QCOMPARE(f.targetRow(1), (QList<int>{1}));
        QCOMPARE(f.misnamedTiles(), QStringList());
    }

    // Only Tab shows which tile has the focus, so that nothing shows it to a pupil who does not use
    // the keyboard; a screen reader that moves the focus onto a tile shows nothing either.
    void onlyTabShowsTheFocusFrame()
    {
        OpenTable f;
        TPanel *tile = f.tile(0, 1);
        const QImage unfocused = tile->grab().toImage();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(tile);
        QVERIFY(
            iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
        iface->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QVERIFY(tile->hasFocus());
        QCOMPARE(tile->grab().toImage(), unfocused);
        f.key(Qt::Key_Tab, QStringLiteral("\t"));
        f.key(Qt::Key_Backtab, {}, Qt::ShiftModifier);
        QVERIFY(tile->hasFocus());
        QVERIFY(tile->grab().toImage() != unfocused);
    }

    void escapePutsTheHeldTileBack()
    {
        OpenTable f;
        TPanel *tile = f.tile(0, 1);
        const QPoint start = tile->pos();
        f.dropByMouse({0, 0, 150, true});
        const QString before = f.state();
        f.focusByTab(tile);
        f.key(Qt::Key_Space, QStringLiteral(" "));
        f.key(Qt::Key_Down);
        f.key(Qt::Key_Right);
        QVERIFY(!f.control<TShape>(QStringLiteral("STab1"))->isHidden());
        f.key(Qt::Key_Escape, QStringLiteral("\x1b"));
        QCOMPARE(tile->pos(), start);
        QCOMPARE(f.state(), before);
    }

    void theMouseTakesPrecedenceOverATileHeldByKeyboard()
    {
        OpenTable f;
        TPanel *held = f.tile(0, 1);
        const QPoint start = held->pos();
        f.focusByTab(held);
        f.key(Qt::Key_Space, QStringLiteral(" "));
        f.key(Qt::Key_Down);
        f.dropByMouse({0, 0, 150, true});
        QCOMPARE(held->pos(), start);
        QCOMPARE(f.tile(0, 0)->pos(), QPoint(150, 126));
        QCOMPARE(f.targetRow(0), QList<int>{0});
    }

    // The dotted frame of the tile with the focus keeps to the tile's edge, so even a one-digit tile
    // shows its digit untouched.
    void focusFrameLeavesTheDigitAsItWas()
    {
        OpenTable f;
        TPanel *tile = f.tile(0, 0);
        QCOMPARE(tile->text(), QStringLiteral("2"));
        const QImage unfocused = tile->grab().toImage();
        f.focusByTab(tile);
        const QImage focused = tile->grab().toImage();
        const int edge = qCeil(focused.devicePixelRatio());
        const QRect inside = focused.rect().adjusted(edge, edge, -edge, -edge);
        int frame = 0;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                if (focused.pixel(x, y) == unfocused.pixel(x, y))
                    continue;
                QVERIFY2(!inside.contains(x, y),
                         qPrintable(QStringLiteral("changed at %1,%2").arg(x).arg(y)));
                ++frame;
            }
        }
        QVERIFY(frame > 0);
    }

    void tilesTakeTheFocusOnlyWhileTheTableIsOpen()
    {
        OpenTable f;
        for (int i = 0; i < 3; ++i)
            QCOMPARE(f.tile(0, i)->focusPolicy(), Qt::TabFocus);
        // A click never gives a tile the focus: the mouse path looks as it always did.
        f.dropByMouse({0, 0, 150, true});
        QVERIFY(!f.tile(0, 0)->hasFocus());
        f.type(f.control<QWidget>(QStringLiteral("ETab")), QStringLiteral("6\r"));
        f.click(f.control<TOvalButton>(QStringLiteral("OvalButtonNaechsteAufgabe")));
        QCOMPARE(f.tile(0, 0)->focusPolicy(), Qt::NoFocus);
    }
};

QTEST_MAIN(TestTileKeyboard)
#include "tst_tilekeyboard.moc"
