/*
 * Drives the real main window through a fixture and checks what a user would see: start state,
 * control layout, stacking order, closing, the info window and click routing. Every test builds
 * its own FormFixture, looks controls up by name, acts through clicks, typing or close(), and then
 * compares texts, visibility or counters. No state passes from one test to the next, so they can
 * run in any order. Expected texts come from the posed task, except where a test scripts its own.
 */
#include "app/displaytexts.h"
#include "app/unscramble.h"
#include "info/forminfo.h"
#include "support/formfixture.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"
#include "widgets/tshape.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
// Index of a widget in its parent's stacking order, bottom first.
int stackIndex(const QWidget *w)
{
    // The index counts all child objects, not just widgets, so the number itself means little and
    // only comparisons between siblings are valid. The widget must have a parent. The cast only
    // satisfies the list's non-const pointer type; nothing is modified.
    return int(w->parentWidget()->children().indexOf(const_cast<QWidget *>(w)));
}
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

  private slots:
    void startsWithTaskOnePosed()
    {
        FormFixture f;
        const QWidget &window = *f.window();
        QCOMPARE(window.size(), QSize(736, 573));
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(window.windowTitle().toStdString(),
                 Entschluesseln(DisplayTexts::kStoredTitle, DisplayTexts::kTextKey));
        QCOMPARE(f.taskNumber(), 1);
        QCOMPARE(f.solvedCount(), 0u);
        QCOMPARE(f.control<TLabel>("Label4")->text(), QStringLiteral("Aufgabe 1:"));

        // No task is scripted here, so the expected texts are built from whatever was posed. With
        // IstGgT true and the numbers 12 and 18, Label5 must read "ggT(12;18) =" and the first
        // board line "ggT(12;18) = 6".
        const Task task = f.task();
        const QString kind = task.IstGgT ? QStringLiteral("ggT") : QStringLiteral("kgV");
        const QString a = QString::number(task.Zahlen[0]);
        const QString b = QString::number(task.Zahlen[1]);
        QCOMPARE(f.control<TLabel>("Label5")->text(), kind + '(' + a + ';' + b + ") =");
        QCOMPARE(f.control<TLabel>("LTab3")->text(), kind + ':');
        QCOMPARE(f.control<TOvalButton>("OvalButtonPfd1")->text(), "Primfaktordarstellung der Zahl " + a);
        QCOMPARE(f.control<TOvalButton>("OvalButtonPfd2")->text(), "Primfaktordarstellung der Zahl " + b);
        QCOMPARE(f.control<TLabel>("LTafelAufgabe[0]")->text(),
                 kind + '(' + a + ';' + b + ") = " + QString::number(task.Ergebnis));

        // isHidden() reports a widget's own hidden state, not that of its parents, and the control
        // name serves as the failure message.
        for (const char *shown :
             {"Label4", "Label5", "EErgebnis", "OvalButtonOk", "OvalButtonPfd1", "OvalButtonPfd2",
              "OvalButtonInfo", "OvalButtonEnde", "ImageOben", "Panel1", "LEDDisplay1"})
            QVERIFY2(!f.control<QWidget>(shown)->isHidden(), shown);
        // LTafelAufgabe[0] is listed here although its text, including the result, was checked
        // above: it is filled in when the task is posed but stays hidden.
        for (const char *hidden :
             {"OvalButtonNaechsteAufgabe", "Panel3", "Label6", "Ppfd", "PTab", "ImageStart", "ImageLinks",
              "ImageRechts", "ImagePokal", "LTafelAufgabe[0]"})
            QVERIFY2(f.control<QWidget>(hidden)->isHidden(), hidden);
        QVERIFY(f.control<TEdit>("EErgebnis")->text().isEmpty());
        QVERIFY(f.control<QTimer>("Timer2")->isActive());
        QVERIFY(!f.control<QTimer>("Timer1")->isActive());
    }

    void createsRunTimeControlsInStackingOrder()
    {
        FormFixture f;
        auto *gateBanner = f.control<TShape>("Tore[15].Fahne");
        // The top edge works out as 130 + 360 + 6 = 496.
        QCOMPARE(gateBanner->geometry(), QRect(217, 130 + 360 + 6, 32, 18));
        QCOMPARE(f.control<TShape>("Tore[0].StangeLinks")->geometry(), QRect(7, 70, 4, 49));
        QCOMPARE(f.control<TShape>("Tore[2].StangeRechts")->geometry(), QRect(118, 130, 4, 49));
        QVERIFY(f.control<TLabel>("LGleich[4]"));
        QVERIFY(f.control<TLabel>("LZeile[0]"));
        QCOMPARE(f.control<TLabel>("LTafelAufgabe[3]")->geometry(), QRect(124, 152, 93, 13));
        QCOMPARE(f.control<TLabel>("LTafelErgebnis[9]")->geometry(), QRect(124, 525, 93, 13));
        QCOMPARE(f.control<TPanel>("PFaktor[1][100]")->geometry(), QRect(70, 77, 100, 30));
        QCOMPARE(f.control<TShape>("SPunkt[0][2]")->geometry().size(), QSize(4, 4));

        // Later-created controls lie above earlier ones; panels above everything painted on the surface.
        QVERIFY(stackIndex(f.control<TShape>("Tore[0].Fahne")) > stackIndex(f.control<TImage>("ImageStart")));
        QVERIFY(stackIndex(f.control<TLabel>("LTafelAufgabe[0]")) >
                stackIndex(f.control<TShape>("Tore[15].Fahne")));
        // Together with the next check this fixes a chain: STab1 lies below SPunkt[1][100], which
        // lies below PFaktor[0][0].
        QVERIFY(stackIndex(f.control<TShape>("SPunkt[1][100]")) > stackIndex(f.control<TShape>("STab1")));
        QVERIFY(stackIndex(f.control<TPanel>("PFaktor[0][0]")) >
                stackIndex(f.control<TShape>("SPunkt[1][100]")));
        QVERIFY(stackIndex(f.control<TPanel>("PTab")) >
                stackIndex(f.control<TOvalButton>("OvalButtonNaechsteAufgabe")));
    }

    // Qt Test pairs this function with the test of the same name without _data and runs that test
    // once per row. The column names must match the QFETCH names there. The rows with nine and ten
    // solved tasks pin both sides of the limit.
    void closingAsksUntilTheTenthTaskIsSolved_data()
    {
        QTest::addColumn<int>("solved");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<bool>("viaButton");
        QTest::addColumn<bool>("asked");
        QTest::newRow("Nein by the title bar keeps the run") << 0 << false << false << true;
        QTest::newRow("Nein by the quit button keeps the run") << 0 << false << true << true;
        QTest::newRow("Ja by the title bar ends") << 0 << true << false << true;
        QTest::newRow("Ja by the quit button ends") << 0 << true << true << true;
        QTest::newRow("nine solved: Nein keeps the run") << 9 << false << true << true;
        QTest::newRow("ten solved: ends without a question") << 10 << false << true << false;
        QTest::newRow("ten solved: the title bar ends too") << 10 << false << false << false;
    }
    void closingAsksUntilTheTenthTaskIsSolved()
    {
        QFETCH(int, solved);
        QFETCH(bool, answerYes);
        QFETCH(bool, viaButton);
        QFETCH(bool, asked);
        FormFixture f;
        f.solveTasks(solved);
        QCOMPARE(f.solvedCount(), unsigned(solved));
        // The answer has to be set before closing, because the question is answered while the
        // close is handled.
        f.log->answerYes = answerYes;
        // Remembered so that the last check can show that closing, whether refused or carried out,
        // did not pose another task.
        const QString task = f.control<TLabel>("Label5")->text();
        if (viaButton)
            f.click(f.control<TOvalButton>("OvalButtonEnde"));
        else
            f.window()->close();
        // "Ja" closes the window once more, after the close that asked.
        QCoreApplication::processEvents();
        QCOMPARE(f.log->questions, asked ? 1 : 0);
        // The window survives only a question answered with "Nein". With ten solved, asked is
        // false, so the expected value is false whatever answerYes holds.
        QCOMPARE(f.window()->isVisible(), asked && !answerYes);
        QCOMPARE(f.control<TLabel>("Label5")->text(), task);
    }

    void infoOpensOneWindow()
    {
        FormFixture f;
        TFormInfo &info = *f.infoWindow();
        f.click(f.control<TOvalButton>("OvalButtonInfo"));
        QVERIFY(info.isVisible());
        // A second click while the window is open must leave it open rather than toggle it.
        f.click(f.control<TOvalButton>("OvalButtonInfo"));
        QVERIFY(info.isVisible());
        QCOMPARE(QApplication::topLevelWidgets().count(QWidget::find(info.winId())), 1);
        info.close();
        QVERIFY(info.isHidden());
        QCOMPARE(info.windowTitle(), QStringLiteral("  Info zum Programm Zerlix"));
        QCOMPARE(info.size(), QSize(736, 573));
    }

    void panelOverAnOvalButtonTakesItsClicks()
    {
        FormFixture f(taskScript(true, {2, 2, 3}, {3, 2, 3}));
        auto *button = f.control<TOvalButton>("OvalButtonPfd1");
        // The spy has to exist before the first click on the button, since it records only signals
        // emitted after its construction.
        QSignalSpy clicked(button, &TOvalButton::clicked);
        // The workspace of number 1 lies over the button; loading number 1 takes it away.
        f.click(f.control<TOvalButton>("OvalButtonPfd2"));
        QVERIFY(!f.control<TPanel>("Ppfd")->isHidden());
        f.click(button);
        QCOMPARE(clicked.count(), 0);
        // The typed factors are those of the second scripted list {3, 2, 3} in another order, and
        // \r ends the entry like the Enter key.
        f.type(f.control<TEdit>("Epfd"), "2*3*3\r");
        f.click(f.control<TOvalButton>("OvalButtonFertig"));
        QVERIFY(f.control<TPanel>("Ppfd")->isHidden());
        f.click(button);
        // The spy counts across the whole test, so 1 means the covered click added nothing and the
        // uncovered one added exactly one.
        QCOMPARE(clicked.count(), 1);
    }
};

// Supplies a main() that creates the QApplication the widgets need. The moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
