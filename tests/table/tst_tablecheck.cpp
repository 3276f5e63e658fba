#include "support/formfixture.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"

#include <QTest>

namespace {
const QString kRightHelp =
    QStringLiteral(" Jetzt muss das richtige Ergebnis noch ganz oben eingetragen werden.");

// The revealed table of the task kgV(12;18) = 36, its check input empty.
struct CheckFixture
{
    CheckFixture() : form(*f.form)
    {
        form.Zahlen = {12, 18};
        form.IstGgT = false;
        form.Ergebnis = 36;
        form.PTab->resize(form.PTab->width(), 337);
        for (QWidget *control : std::initializer_list<QWidget *>{
                 form.PTab, form.ETab, form.OvalButtonTabPruefen, form.PpruefTab, form.PtabHelp})
            control->show();
    }

    void enter() const { f.pressEnter(); }
    bool solved() const { return !form.Label6->isHidden(); }

    FormFixture f;
    TForm1 &form;
};
} // namespace

class TestTableCheck : public QObject
{
    Q_OBJECT

  private slots:
    void checksTheTypedProduct_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("answer"); // what EErgebnis holds afterwards; the task is solved when set
        QTest::newRow("prime factors") << "2*2*3*3"
                                       << "2*2*3*3"
                                       << "tick"
                                       << "";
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
        QTest::newRow("wrong product") << "2*3*3"
                                       << "2*3*3"
                                       << "f"
                                       << "";
        QTest::newRow("one star trimmed at each end") << "*2*2*3*3*"
                                                      << "2*2*3*3"
                                                      << "tick"
                                                      << "";
        QTest::newRow("inner double star reads an empty piece") << "2**2*3*3"
                                                                << "2**2*3*3"
                                                                << "f"
                                                                << "";
        QTest::newRow("trailing double star ends the reading") << "2*2*3*3**"
                                                               << "2*2*3*3*"
                                                               << "tick"
                                                               << "";
        QTest::newRow("trailing triple star reads an empty piece") << "2*2*3*3***"
                                                                   << "2*2*3*3**"
                                                                   << "f"
                                                                   << "";
        QTest::newRow("single star") << "*"
                                     << ""
                                     << "f"
                                     << "";
        QTest::newRow("two stars") << "**"
                                   << ""
                                   << "f"
                                   << "";
        QTest::newRow("three stars") << "***"
                                     << "*"
                                     << "f"
                                     << "";
        QTest::newRow("blanks inside and between numbers") << "1 2 * 3 "
                                                           << "1 2 * 3 "
                                                           << "tick"
                                                           << "";
        QTest::newRow("star behind a leading blank stays") << " *4*9"
                                                           << " *4*9"
                                                           << "f"
                                                           << "";
        QTest::newRow("single right number solves the task") << "36"
                                                             << "36"
                                                             << "tick"
                                                             << "36";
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
        t.f.type(t.form.ETab, typed);
        t.enter();

        QCOMPARE(t.form.ETab->text(), kept);
        QCOMPARE(!t.form.ITabRichtig->isHidden(), mark == "tick");
        QCOMPARE(!t.form.ITabFalsch->isHidden(), mark == "f");
        if (mark == "tick")
            QCOMPARE(t.form.PtabHelp->text(), kRightHelp);
        QCOMPARE(t.form.EErgebnis->text(), answer);
        QCOMPARE(t.solved(), !answer.isEmpty());
        QVERIFY(t.f.log->messages.isEmpty());
    }

    void numberBeyondTheRangeIsReportedWithoutAMark()
    {
        CheckFixture t;
        t.f.type(t.form.ETab, "*2*12345678901");
        t.f.click(t.form.OvalButtonTabPruefen);
        QCOMPARE(t.f.log->messages.size(), 1);
        QCOMPARE(t.f.log->messages[0].text, "'12345678901' ist kein gültiger Integerwert.");
        QCOMPARE(t.f.log->messages[0].icon, MessageIcon::Error);
        QCOMPARE(t.form.ETab->text(), "2*12345678901");
        QVERIFY(t.form.ITabRichtig->isHidden());
        QVERIFY(t.form.ITabFalsch->isHidden());
        QVERIFY(t.form.EErgebnis->text().isEmpty());
    }

    void marksLastUntilTheNextKeyOrCheck()
    {
        CheckFixture t;
        t.f.type(t.form.ETab, "4*8");
        t.f.click(t.form.OvalButtonTabPruefen);
        QVERIFY(!t.form.ITabFalsch->isHidden());
        // Any key takes the wrong mark away.
        t.f.key(Qt::Key_Backspace, QStringLiteral("\b"));
        QVERIFY(t.form.ITabFalsch->isHidden());
        t.f.type(t.form.ETab, "9");
        t.enter();
        QVERIFY(!t.form.ITabRichtig->isHidden());
        // Typing on leaves the tick until the next check.
        t.f.type(t.form.ETab, "*2");
        QVERIFY(!t.form.ITabRichtig->isHidden());
        t.f.click(t.form.OvalButtonTabPruefen);
        QVERIFY(t.form.ITabRichtig->isHidden());
        QVERIFY(!t.form.ITabFalsch->isHidden());

        // An empty input only takes the focus; the mark stays.
        t.form.ETab->clear();
        t.form.setFocus();
        t.f.click(t.form.OvalButtonTabPruefen);
        QVERIFY(!t.form.ITabFalsch->isHidden());
        QCOMPARE(t.form.focusWidget(), t.form.ETab);
    }
};

QTEST_MAIN(TestTableCheck)
#include "tst_tablecheck.moc"
