/*
 * Types products into the open table's check input and tests what the form makes of them: the
 * cleaned text, the right or wrong mark, the help text and the answer field. CheckFixture brings
 * the task to the open table, and each data row starts with a fresh one, so no mark or text
 * carries over. A product equal to the answer earns the tick, while a single right number also
 * fills in the answer and solves the task. The other tests cover a number too large to convert and
 * how long a mark stays.
 */
#include "support/formfixture.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"

#include <QTest>

namespace {
// The leading blank is part of the expected text, since the comparison is exact.
const QString kRightHelp =
    QStringLiteral(" Jetzt muss das richtige Ergebnis noch ganz oben eingetragen werden.");

// The revealed table of the task kgV(12;18) = 36, loaded through the workspace, its check input empty.
struct CheckFixture : FormFixture
{
    // The factors give 12 and 18, and 2*2*3*3 = 36 is the product the check input has to reach.
    CheckFixture() : FormFixture(taskScript(false, {2, 2, 3}, {3, 2, 3})) { openTable("2*2*3", "2*3*3"); }

    bool solved() const { return !control<TLabel>("Label6")->isHidden(); }

    TEdit *const ETab = control<TEdit>("ETab");
    TOvalButton *const OvalButtonTabPruefen = control<TOvalButton>("OvalButtonTabPruefen");
    TImage *const ITabRichtig = control<TImage>("ITabRichtig");
    TImage *const ITabFalsch = control<TImage>("ITabFalsch");
    TPanel *const PtabHelp = control<TPanel>("PtabHelp");
    TEdit *const EErgebnis = control<TEdit>("EErgebnis");
};
} // namespace

class TestTableCheck : public QObject
{
    Q_OBJECT

  private slots:
    void checksTheTypedProduct_data()
    {
        QTest::addColumn<QString>("typed");
        // The text left in ETab after the check, when plus signs, letters and outer stars have
        // been dealt with.
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("answer"); // what EErgebnis holds afterwards; the task is solved when set
        QTest::newRow("prime factors") << "2*2*3*3"
                                       << "2*2*3*3"
                                       << "tick"
                                       << "";
        // 4*9 = 36, so the factors need not be prime.
        QTest::newRow("any product of the answer") << "4*9"
                                                   << "4*9"
                                                   << "tick"
                                                   << "";
        QTest::newRow("plus typed as star") << "4+9"
                                            << "4*9"
                                            << "tick"
                                            << "";
        QTest::newRow("letters never get in") << "4a*9x"
                                              << "4*9"
                                              << "tick"
                                              << "";
        // 2*3*3 = 18 is the second number itself, not the answer 36.
        QTest::newRow("wrong product") << "2*3*3"
                                       << "2*3*3"
                                       << "f"
                                       << "";
        QTest::newRow("one star trimmed at each end") << "*2*2*3*3*"
                                                      << "2*2*3*3"
                                                      << "tick"
                                                      << "";
        // Only outer stars are trimmed. The pieces are 2, nothing, 2, 3 and 3; the empty piece
        // makes the input wrong although the numbers alone would give 36.
        QTest::newRow("inner double star reads an empty piece") << "2**2*3*3"
                                                                << "2**2*3*3"
                                                                << "f"
                                                                << "";
        // Trimming takes one star and leaves one. Nothing follows that star, so no empty piece is
        // read and the product stays 36.
        QTest::newRow("trailing double star ends the reading") << "2*2*3*3**"
                                                               << "2*2*3*3*"
                                                               << "tick"
                                                               << "";
        // Two stars remain after trimming, and the empty piece between them makes the input wrong.
        QTest::newRow("trailing triple star reads an empty piece") << "2*2*3*3***"
                                                                   << "2*2*3*3**"
                                                                   << "f"
                                                                   << "";
        QTest::newRow("single star") << "*"
                                     << ""
                                     << "f"
                                     << "";
        // One star goes from each end, which leaves nothing. The input was not empty when the
        // check began, so it still gets the wrong mark.
        QTest::newRow("two stars") << "**"
                                   << ""
                                   << "f"
                                   << "";
        QTest::newRow("three stars") << "***"
                                     << "*"
                                     << "f"
                                     << "";
        // Blanks stay in the text but are ignored in the numbers: "1 2 " reads as 12, and 12*3 =
        // 36.
        QTest::newRow("blanks inside and between numbers") << "1 2 * 3 "
                                                           << "1 2 * 3 "
                                                           << "tick"
                                                           << "";
        // The blank is the first character, so the star behind it is not at the end and is not
        // trimmed. The piece before it then holds no number.
        QTest::newRow("star behind a leading blank stays") << " *4*9"
                                                           << " *4*9"
                                                           << "f"
                                                           << "";
        QTest::newRow("single right number solves the task") << "36"
                                                             << "36"
                                                             << "tick"
                                                             << "36";
        // The answer field receives the number and not the text, so 0036 arrives there as 36.
        QTest::newRow("single number with stars and leading zeros") << "*0036*"
                                                                    << "0036"
                                                                    << "tick"
                                                                    << "36";
        QTest::newRow("single wrong number") << "35"
                                             << "35"
                                             << "f"
                                             << "";
    }
    void checksTheTypedProduct()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, mark);
        QFETCH(QString, answer);
        CheckFixture t;
        t.type(t.ETab, typed);
        // Enter starts the check here; the other tests also use the button.
        t.pressEnter();

        QCOMPARE(t.ETab->text(), kept);
        // Both marks are compared in each row, so showing the right one while the other is still
        // visible fails too.
        QCOMPARE(!t.ITabRichtig->isHidden(), mark == "tick");
        QCOMPARE(!t.ITabFalsch->isHidden(), mark == "f");
        if (mark == "tick")
            QCOMPARE(t.PtabHelp->text(), kRightHelp);
        QCOMPARE(t.EErgebnis->text(), answer);
        QCOMPARE(t.solved(), !answer.isEmpty());
        // Empty pieces count as a wrong answer and raise no message, unlike a number that is too
        // large.
        QVERIFY(t.log->messages.isEmpty());
    }

    void numberBeyondTheRangeIsReportedWithoutAMark()
    {
        CheckFixture t;
        // 12345678901 is above 2147483647, the largest 32-bit signed integer.
        t.type(t.ETab, "*2*12345678901");
        t.click(t.OvalButtonTabPruefen);
        // A failing QCOMPARE leaves the test, so messages[0] is read only when there is one
        // message.
        QCOMPARE(t.log->messages.size(), 1);
        QCOMPARE(t.log->messages[0].text, "'12345678901' ist kein gültiger Integerwert.");
        QCOMPARE(t.log->messages[0].icon, MessageIcon::Error);
        // The leading star is gone, so trimming takes effect even when a number cannot be
        // converted.
        QCOMPARE(t.ETab->text(), "2*12345678901");
        QVERIFY(t.ITabRichtig->isHidden());
        QVERIFY(t.ITabFalsch->isHidden());
        QVERIFY(t.EErgebnis->text().isEmpty());
    }

    void marksLastUntilTheNextKeyOrCheck()
    {
        CheckFixture t;
        // 4*8 = 32, a wrong product.
        t.type(t.ETab, "4*8");
        t.click(t.OvalButtonTabPruefen);
        QVERIFY(!t.ITabFalsch->isHidden());
        // Any key takes the wrong mark away.
        t.key(Qt::Key_Backspace, QStringLiteral("\b"));
        QVERIFY(t.ITabFalsch->isHidden());
        // Backspace removed the 8 and typing appends, so the input now reads 4*9.
        t.type(t.ETab, "9");
        t.pressEnter();
        QVERIFY(!t.ITabRichtig->isHidden());
        // Typing on leaves the tick until the next check.
        t.type(t.ETab, "*2");
        QVERIFY(!t.ITabRichtig->isHidden());
        // The input is now 4*9*2 = 72, so this check swaps the tick for the wrong mark.
        t.click(t.OvalButtonTabPruefen);
        QVERIFY(t.ITabRichtig->isHidden());
        QVERIFY(!t.ITabFalsch->isHidden());

        // An empty input only takes the focus; the mark stays. Keys that type no character empty it
        // without taking the mark away.
        t.key(Qt::Key_Home);
        // Shift+End after Home selects the whole text, so one Delete empties the input.
        t.key(Qt::Key_End, {}, Qt::ShiftModifier);
        t.key(Qt::Key_Delete, QStringLiteral("\x7f"));
        QVERIFY(t.ETab->text().isEmpty());
        QVERIFY(!t.ITabFalsch->isHidden());
        // Moves the focus away first, so that the last comparison proves the check brought it back
        // to ETab.
        t.click(t.EErgebnis);
        t.click(t.OvalButtonTabPruefen);
        QVERIFY(!t.ITabFalsch->isHidden());
        QCOMPARE(t.window()->focusWidget(), t.ETab);
    }
};

QTEST_MAIN(TestTableCheck)
#include "tst_tablecheck.moc"
