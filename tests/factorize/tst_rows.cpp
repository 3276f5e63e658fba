/*
 * Tests the workspace in which a number is split into factors row by row. A row is typed into Epfd
 * and checked with Enter or OvalButtonPruefen; an accepted row becomes a label, and
 * OvalButtonWeiter opens the next one below it. Workspace opens this panel for a task with a known
 * first number, while WorkspaceWindow leaves the opening to the test. The cases cover reopening
 * for a new task, the reading of a row, the life of the wrong mark and the scrolling after five
 * rows.
 */
#include "support/formfixture.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

namespace {
const QString kHelpFirstRow =
    QStringLiteral(" Zerlege die Zahl in beliebige Faktoren.    Verwende * als Multiplikationszeichen.");
const QString kHelpFurtherRow =
    QStringLiteral(" Zerlege die Faktoren, die keine Primzahlen sind, weiter in Faktoren.");
const QString kHelpAccepted = QStringLiteral(
    " Wenn alle Faktoren Primzahlen sind, wähle \"fertig\", ansonsten musst Du \"weiter zerlegen\".");

// What a check can lead to: a tick with the row turned into a label, the wrong mark, an error box
// for a piece that cannot be read as a number, or for an empty entry just the entry ready again
// with no mark at all.
enum class Outcome
{
    Accepted,
    WrongMark,
    ConversionBox,
    PlacedAgain
};

// The tasks the workspace is opened for: ggT(12;18) = 6, or ggT(36;30) = 6 when the first number is 36.
QList<int> taskWithFirstNumber(int first)
{
    // 2*2*3*3 = 36 and 3*2*5 = 30; otherwise 2*2*3 = 12 and 3*2*3 = 18. Only 36 is told apart, so
    // a new first number needs its own branch here: it would otherwise get 12.
    return first == 36 ? taskScript(true, {2, 2, 3, 3}, {3, 2, 5}) : taskScript(true, {2, 2, 3}, {3, 2, 3});
}

// A window with the workspace's controls at hand by their layout names.
struct WorkspaceWindow : FormFixture
{
    explicit WorkspaceWindow(QList<int> scriptedRandom) : FormFixture(std::move(scriptedRandom)) {}

    // Only types and presses Enter; whether the row was accepted is for the caller to check.
    void enter(const QString &text) const
    {
        type(Epfd, text);
        pressEnter();
    }

    // Types and checks a row that must be accepted, then moves on to the next one.
    void acceptAndGoOn(const QString &text) const
    {
        // If the row is refused, QVERIFY returns from this helper before the click. The calling
        // test still goes on, with the failure recorded.
        enter(text);
        QVERIFY(!Irichtig->isHidden());
        click(OvalButtonWeiter);
    }

    // Looked up once the base class has built the window, which keeps owning them.
    TPanel *const Ppfd = control<TPanel>("Ppfd");
    TLabel *const Lpfd1 = control<TLabel>("Lpfd1");
    TLabel *const Lpfd2 = control<TLabel>("Lpfd2");
    TEdit *const Epfd = control<TEdit>("Epfd");
    TOvalButton *const OvalButtonPruefen = control<TOvalButton>("OvalButtonPruefen");
    TOvalButton *const OvalButtonWeiter = control<TOvalButton>("OvalButtonWeiter");
    TOvalButton *const OvalButtonFertig = control<TOvalButton>("OvalButtonFertig");
    TPanel *const PpfdHelp = control<TPanel>("PpfdHelp");
    TPanel *const Ppruef = control<TPanel>("Ppruef");
    TImage *const Ifalsch = control<TImage>("Ifalsch");
    TImage *const Irichtig = control<TImage>("Irichtig");
    const QList<TLabel *> LZeile = controls<TLabel>("LZeile");
};

// A window whose task has the first number given, with the workspace of that number open.
struct Workspace : WorkspaceWindow
{
    explicit Workspace(int first = 12) : WorkspaceWindow(taskWithFirstNumber(first))
    {
        // Runs after the controls have been looked up, so a test starts with row 0 open and empty.
        click(control<QWidget>("OvalButtonPfd1"));
    }
};

// Meant for rows 1 to 4. Row 0 has its equals sign in Lpfd2, as in "12 =", which is why the loops
// below leave it out.
QString equalsSign(int row)
{
    return QStringLiteral("LGleich[%1]").arg(row);
}

// count times value, then last: repeated(1, 100, 12) has 101 values.
QList<int> repeated(int value, int count, int last)
{
    QList<int> values(count, value);
    values << last;
    return values;
}
} // namespace

class TestRows : public QObject
{
    Q_OBJECT

  private slots:
    // The workspace an earlier task left behind, hidden by the task's right answer, is reopened for
    // the next task's second number.
    void openingStartsAfreshAtRowZero_data()
    {
        // The two cases leave different remains: a wrong mark in row 1, or a tick, moved buttons
        // and an opened table.
        QTest::addColumn<bool>("tableOpened");
        QTest::newRow("after a wrong row") << false;
        QTest::newRow("after accepted rows and an opened table") << true;
    }
    void openingStartsAfreshAtRowZero()
    {
        QFETCH(bool, tableOpened);
        const QList<int> ggT12And18 = taskScript(true, {2, 2, 3}, {3, 2, 3});
        // The same task twice, since each task uses up its own draws.
        WorkspaceWindow f(ggT12And18 + ggT12And18);
        if (tableOpened) {
            // The second number is loaded first, so that finishing the first one opens the table.
            f.loadNumber(1, "2*3*3");
            f.click(f.control<QWidget>("OvalButtonPfd1"));
            f.acceptAndGoOn("2*6");
            f.enter("2*2*3");
            QVERIFY(!f.Irichtig->isHidden());
            f.click(f.OvalButtonFertig);
            QVERIFY(f.tableActive());
        } else {
            f.click(f.control<QWidget>("OvalButtonPfd1"));
            f.acceptAndGoOn("2*6");
            // 5 is not 12, so the workspace is left with the wrong mark in its second row.
            f.enter("5");
            QVERIFY(!f.Ifalsch->isHidden());
        }
        // The right answer closes the workspace as it stands, without tidying it by way of its own
        // buttons.
        f.type(f.control<TEdit>("EErgebnis"), "6\r");
        QVERIFY(f.Ppfd->isHidden());
        f.click(f.control<QWidget>("OvalButtonNaechsteAufgabe"));
        QCOMPARE(f.taskNumber(), 2);

        // The second number this time, so heading, colour and "18 =" also have to change from the
        // first task's.
        f.click(f.control<QWidget>("OvalButtonPfd2"));
        QCOMPARE(f.openNumber(), 1);
        QVERIFY(!f.tableActive());
        QVERIFY(!f.Ppfd->isHidden());
        QCOMPARE(f.Lpfd1->text(), QStringLiteral("Primfaktordarstellung der Zahl 18:"));
        QCOMPARE(f.Lpfd1->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(f.Lpfd2->text(), QStringLiteral("18 ="));
        QCOMPARE(f.row(), 0);
        // Labels and equals signs of the earlier rows must be gone, not merely covered.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(f.LZeile[i]->isHidden());
            QVERIFY(i == 0 || f.control<TLabel>(equalsSign(i))->isHidden());
        }
        QVERIFY(f.Epfd->text().isEmpty());
        QCOMPARE(f.Epfd->geometry(), QRect(72, 45, 337, 32));
        QVERIFY(f.Epfd->hasFocus());
        QCOMPARE(f.OvalButtonPruefen->pos(), QPoint(288, 90));
        QVERIFY(!f.OvalButtonPruefen->isHidden());
        QVERIFY(f.OvalButtonWeiter->isHidden() && f.OvalButtonFertig->isHidden());
        QVERIFY(f.Ifalsch->isHidden() && f.Irichtig->isHidden());
        // An accepted row had moved this panel next to its text; it has to be back beside the
        // entry.
        QCOMPARE(f.Ppruef->pos(), QPoint(413, 46));
        QCOMPARE(f.PpfdHelp->text(), kHelpFirstRow);

        // The panel covers both opening buttons while it is shown.
        f.click(f.control<QWidget>("OvalButtonPfd1"));
        QCOMPARE(f.openNumber(), 1);
    }

    // Each case gives what is typed, what is pasted after it, the outcome, the text left in the
    // entry and the factors read. A check first takes one star off each end, then counts the
    // pieces, then reads them and compares the product.
    void rowIsTestedAgainstTheNumber_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<QList<int>>("factors");

        const QString digits11 = QStringLiteral("12345678901");
        // 100 pieces of "1"; with "12" behind them the row has 101 pieces and the product 12.
        const QString ones = QStringLiteral("1*").repeated(100);
        QTest::newRow("the number itself") << 12 << "12"
                                           << "" << Outcome::Accepted << "12" << QList<int>{12};
        QTest::newRow("one star trimmed at each end") << 12 << "*12*"
                                                      << "" << Outcome::Accepted << "12" << QList<int>{12};
        QTest::newRow("factor one") << 12 << "1*12"
                                    << "" << Outcome::Accepted << "1*12" << QList<int>{1, 12};
        // Only one star is taken off, so "*12" remains. Its empty first piece counts as 0, and the
        // product 0 is not 12.
        QTest::newRow("two leading stars keep one") << 12 << "**12"
                                                    << "" << Outcome::WrongMark << "*12" << QList<int>{0, 12};
        // "12*" remains, but a star at the end starts no further piece. 12 is the only factor, and
        // the row passes with its star still in the text.
        QTest::newRow("two trailing stars keep one") << 12 << "12**"
                                                     << "" << Outcome::Accepted << "12*" << QList<int>{12};
        // Nothing is left after trimming, yet this is not the empty entry below: the empty text is
        // read as one piece with the value 0.
        QTest::newRow("one star") << 12 << "*"
                                  << "" << Outcome::WrongMark << "" << QList<int>{0};
        QTest::newRow("two stars") << 12 << "**"
                                   << "" << Outcome::WrongMark << "" << QList<int>{0};
        // One star is left between the two that are trimmed. It ends an empty piece and starts
        // none, hence a single 0.
        QTest::newRow("three stars") << 12 << "***"
                                     << "" << Outcome::WrongMark << "*" << QList<int>{0};
        QTest::newRow("empty piece counts zero") << 12 << "2**6"
                                                 << "" << Outcome::WrongMark << "2**6" << QList<int>{2, 0, 6};
        // The digits around the gap give 12 * 3 = 36, so only the 0 for the empty piece makes the
        // row wrong.
        QTest::newRow("empty piece counts zero for 36")
            << 36 << "12**3"
            << "" << Outcome::WrongMark << "12**3" << QList<int>{12, 0, 3};
        QTest::newRow("other product") << 12 << "2*5"
                                       << "" << Outcome::WrongMark << "2*5" << QList<int>{2, 5};
        QTest::newRow("prime factors") << 12 << "2*2*3"
                                       << "" << Outcome::Accepted << "2*2*3" << QList<int>{2, 2, 3};
        // 12345678901 is above 2147483647, the largest 32-bit number, so reading it fails and
        // brings the box instead of the wrong mark.
        QTest::newRow("eleven digits")
            << 12 << digits11 << "" << Outcome::ConversionBox << digits11 << QList<int>{};
        // The pieces are read from left to right: the 3 is already stored when the second piece
        // fails, and the 4 is not reached.
        QTest::newRow("eleven digits after a read piece")
            << 12 << "*3*" + digits11 + "*4"
            << "" << Outcome::ConversionBox << "3*" + digits11 + "*4" << QList<int>{3};
        // 2^64 * 12: a product kept in 32 or 64 bits would wrap round to exactly 12.
        QTest::newRow("beyond 64 bits") << 12 << "65536*65536*65536*65536*12"
                                        << "" << Outcome::WrongMark << "65536*65536*65536*65536*12"
                                        << QList<int>{65536, 65536, 65536, 65536, 12};
        // The largest number of pieces that is accepted.
        QTest::newRow("101 pieces fit") << 12 << ones + "12"
                                        << "" << Outcome::Accepted << ones + "12" << repeated(1, 100, 12);
        // The product would still be 12, so the refusal comes from the count alone, and no factor
        // is stored.
        QTest::newRow("102 pieces are refused")
            << 12 << "1*" + ones + "12"
            << "" << Outcome::WrongMark << "1*" + ones + "12" << QList<int>{};
        // The last piece cannot be read. That the wrong mark comes and not the box shows that the
        // pieces are counted before the first is read.
        QTest::newRow("102 pieces refused before reading")
            << 12 << ones + "1*" + digits11 << "" << Outcome::WrongMark << ones + "1*" + digits11
            << QList<int>{};
        // An entry left empty is no wrong answer: no mark, no box and no factors.
        QTest::newRow("empty entry") << 12 << ""
                                     << "" << Outcome::PlacedAgain << "" << QList<int>{};
        // Pasting brings in characters that typing would not. The minus signs are read as part of
        // the numbers, and -3 * -4 = 12.
        QTest::newRow("pasted signs") << 12 << ""
                                      << "-3*-4" << Outcome::Accepted << "-3*-4" << QList<int>{-3, -4};
        // "$" introduces a hexadecimal number as in Pascal, and C is 12.
        QTest::newRow("pasted hexadecimal") << 12 << ""
                                            << "$C" << Outcome::Accepted << "$C" << QList<int>{12};
        // The blank belongs to the first piece, "2 ", which cannot be read; the 6 is not reached.
        QTest::newRow("pasted blank") << 12 << ""
                                      << "2 *6" << Outcome::ConversionBox << "2 *6" << QList<int>{};
    }
    void rowIsTestedAgainstTheNumber()
    {
        QFETCH(int, number);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(Outcome, outcome);
        QFETCH(QString, textAfter);
        QFETCH(QList<int>, factors);

        Workspace f(number);
        f.type(f.Epfd, typed);
        // The clipboard is used only in the cases that paste; in those, typed is empty.
        if (!pasted.isEmpty()) {
            QApplication::clipboard()->setText(pasted);
            f.paste(f.Epfd);
        }
        f.pressEnter();

        // The entry shows the row as trimmed, also when it was refused.
        QCOMPARE(f.Epfd->text(), textAfter);
        QCOMPARE(f.factors(0), factors);
        // The other number's factors stay untouched.
        QCOMPARE(f.factors(1), QList<int>());
        // Each control is compared with the outcome in both directions, so every case also checks
        // that the marks and buttons of the other outcomes are absent.
        QCOMPARE(!f.Irichtig->isHidden(), outcome == Outcome::Accepted);
        QCOMPARE(!f.Ifalsch->isHidden(), outcome == Outcome::WrongMark);
        QCOMPARE(f.Epfd->isHidden(), outcome == Outcome::Accepted);
        QCOMPARE(f.OvalButtonPruefen->isHidden(), outcome == Outcome::Accepted);
        QCOMPARE(f.OvalButtonWeiter->isHidden(), outcome != Outcome::Accepted);
        QCOMPARE(f.OvalButtonFertig->isHidden(), outcome != Outcome::Accepted);
        QCOMPARE(f.LZeile[0]->isHidden(), outcome != Outcome::Accepted);
        QCOMPARE(f.log->messages.size(), outcome == Outcome::ConversionBox ? 1 : 0);

        if (outcome == Outcome::ConversionBox) {
            const EnvironmentLog::Message &box = f.log->messages.front();
            // The box names the piece that failed, not the whole row: the eleven digits, or "2 "
            // with its blank.
            const QString piece = pasted.isEmpty() ? QStringLiteral("12345678901") : QStringLiteral("2 ");
            QCOMPARE(box.text, "'" + piece + "' ist kein gültiger Integerwert.");
            QCOMPARE(box.caption, QCoreApplication::applicationName());
            QCOMPARE(box.icon, MessageIcon::Error);
        }
        if (outcome == Outcome::Accepted) {
            const TLabel *row = f.LZeile[0];
            QCOMPARE(row->text(), textAfter);
            QCOMPARE(row->pos(), QPoint(74, 48));
            // The tick follows the text: the label starts at 74, and the panel stands 10 behind
            // its end.
            QCOMPARE(f.Ppruef->pos(), QPoint(74 + row->width() + 10, 46));
            QCOMPARE(f.OvalButtonWeiter->pos(), QPoint(72, 90));
            // OvalButtonFertig takes the place of OvalButtonPruefen, which is hidden at the same
            // time.
            QCOMPARE(f.OvalButtonFertig->pos(), QPoint(288, 90));
            QCOMPARE(f.PpfdHelp->text(), kHelpAccepted);
        } else {
            QCOMPARE(f.Ppruef->pos(), QPoint(413, 46));
            QCOMPARE(f.PpfdHelp->text(), kHelpFirstRow);
            // After a wrong row, and also after the box, typing can go on without a click.
            QVERIFY(f.Epfd->hasFocus());
        }
    }

    // What counts is whether the key brings a character the entry handles, not whether the text
    // changes.
    void wrongMarkGoesWithTheNextTypedCharacter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<bool>("markStays");
        QTest::newRow("digit") << int(Qt::Key_4) << "4"
                               << "524" << false;
        // The filter drops the blank and the text stays "52", yet the mark goes.
        QTest::newRow("discarded blank") << int(Qt::Key_Space) << " "
                                         << "52" << false;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b"
                                   << "5" << false;
        // With the cursor at the end there is nothing to delete. Unlike Backspace, the key leaves
        // the mark standing even though it carries a character.
        QTest::newRow("Delete") << int(Qt::Key_Delete) << "\x7f"
                                << "52" << true;
        QTest::newRow("arrow") << int(Qt::Key_Left) << ""
                               << "52" << true;
    }
    void wrongMarkGoesWithTheNextTypedCharacter()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, textAfter);
        QFETCH(bool, markStays);
        Workspace f;
        // 52 is not 12, so each case starts with the mark shown and the cursor behind the "2".
        f.enter("52");
        QVERIFY(!f.Ifalsch->isHidden());
        f.key(Qt::Key(key), text);
        QCOMPARE(f.Epfd->text(), textAfter);
        QCOMPARE(!f.Ifalsch->isHidden(), markStays);
    }

    // Delete can correct a row without clearing the mark, so the check itself has to hide it when
    // the row is accepted.
    void wrongMarkNeverStaysBesideAnAcceptedRow()
    {
        Workspace f;
        f.enter("112");
        // Home and Delete take the first "1" off "112", which leaves the right "12" with the mark
        // still beside it.
        f.key(Qt::Key_Home);
        f.key(Qt::Key_Delete, QStringLiteral("\x7f"));
        QVERIFY(!f.Ifalsch->isHidden());
        f.click(f.OvalButtonPruefen);
        QVERIFY(f.Ifalsch->isHidden());
        QVERIFY(!f.Irichtig->isHidden());
        QCOMPARE(f.LZeile[0]->text(), QStringLiteral("12"));
    }

    // Rows 0 to 4 each lie 32 lower than the one before, together with their buttons and the panel
    // for the marks. Continuing after row 4 moves the texts up one label instead.
    void rowsScrollUpAfterTheFifth()
    {
        Workspace f;
        const QStringList rows{"12", "2*6", "2*2*3", "3*4", "2*3*2"};
        for (int r = 0; r < rows.size(); ++r) {
            QCOMPARE(f.row(), r);
            QCOMPARE(f.Epfd->pos(), QPoint(72, 45 + 32 * r));
            QCOMPARE(f.OvalButtonPruefen->pos(), QPoint(288, 90 + 32 * r));
            QCOMPARE(f.Ppruef->pos(), QPoint(413, 46 + 32 * r));
            // The first row asks for any factors; later ones ask to split those that are not
            // prime.
            QCOMPARE(f.PpfdHelp->text(), r == 0 ? kHelpFirstRow : kHelpFurtherRow);
            QVERIFY(r == 0 || !f.control<TLabel>(equalsSign(r))->isHidden());
            QVERIFY(f.Epfd->text().isEmpty());
            f.type(f.Epfd, rows[r]);
            f.click(f.OvalButtonPruefen);
            QCOMPARE(f.LZeile[r]->pos(), QPoint(74, 48 + 32 * r));
            // 84 is the label's left edge, 74, plus the gap of 10.
            QCOMPARE(f.Ppruef->pos(), QPoint(84 + f.LZeile[r]->width(), 46 + 32 * r));
            QCOMPARE(f.OvalButtonWeiter->pos(), QPoint(72, 90 + 32 * r));
            f.click(f.OvalButtonWeiter);
        }

        // There is no row 5: the number stays at the last row.
        QCOMPARE(f.row(), 4);
        QCOMPARE(f.Lpfd2->text(), QStringLiteral("12 ="));
        QStringList shown;
        for (const TLabel *row : f.LZeile)
            shown << row->text();
        // "12" is gone and the others have moved up. The last label still holds "2*3*2" until the
        // next accepted row overwrites it.
        QCOMPARE(shown, (QStringList{"2*6", "2*2*3", "3*4", "2*3*2", "2*3*2"}));
        for (int i = 1; i < 5; ++i)
            QVERIFY(!f.control<TLabel>(equalsSign(i))->isHidden());
        // 45 + 4 * 32 = 173; the button below follows with 90 + 4 * 32 = 218.
        QCOMPARE(f.Epfd->pos(), QPoint(72, 173));
        QVERIFY(!f.Epfd->isHidden());
        QVERIFY(f.Epfd->text().isEmpty());
        QCOMPARE(f.OvalButtonPruefen->pos(), QPoint(288, 218));
        QVERIFY(f.OvalButtonWeiter->isHidden() && f.OvalButtonFertig->isHidden());

        f.enter("6*2");
        QCOMPARE(f.LZeile[4]->text(), QStringLiteral("6*2"));
        // Only the last label takes the new row; the one above keeps what was scrolled into it.
        QCOMPARE(f.LZeile[3]->text(), QStringLiteral("2*3*2"));
        QCOMPARE(f.OvalButtonFertig->pos(), QPoint(288, 218));
    }
};

QTEST_MAIN(TestRows)
#include "tst_rows.moc"
