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

namespace {
// A window whose task has the numbers given.
struct TaskWindow : FormFixture
{
    TaskWindow(int first, int second) { form->Zahlen = {first, second}; }

    void open(int number) const { click(number == 0 ? form->OvalButtonPfd1 : form->OvalButtonPfd2); }

    void accept(const QString &row) const
    {
        type(form->Epfd, row);
        click(form->OvalButtonPruefen);
        QVERIFY2(!form->Irichtig->isHidden(), qPrintable(row));
    }

    void load(int number, const QString &row) const
    {
        open(number);
        accept(row);
        click(form->OvalButtonFertig);
    }
};

const QString kNotPrime = QStringLiteral("Mindestens einer der Faktoren ist keine Primzahl!");
} // namespace

class TestComplete : public QObject
{
    Q_OBJECT

  private slots:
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
        TaskWindow f(12, 18);
        TForm1 &form = *f.form;
        f.open(0);
        f.accept(row);
        f.click(form.OvalButtonFertig);

        QCOMPARE(f.log->messages.size(), 1);
        QCOMPARE(f.log->messages.front().caption, QStringLiteral("Fehlerhafte Primfaktordarstellung"));
        QCOMPARE(f.log->messages.front().text, kNotPrime);
        QCOMPARE(f.log->messages.front().icon, MessageIcon::None);
        QVERIFY(!form.Ppfd->isHidden());
        QVERIFY(form.PTab->isHidden());
        QVERIFY(!form.OvalButtonPfd1->isHidden());
        QCOMPARE(form.PfdZeile, 1);
        QCOMPARE(form.LZeile[0]->text(), row);
        QVERIFY(!form.LZeile[0]->isHidden());
        QVERIFY(!form.LGleich[1]->isHidden());
        QCOMPARE(form.Epfd->pos(), QPoint(72, 77));
        QVERIFY(form.Epfd->text().isEmpty());
        QVERIFY(form.OvalButtonFertig->isHidden());

        f.accept("2*2*3");
        f.click(form.OvalButtonFertig);
        QCOMPARE(f.log->messages.size(), 1);
        QVERIFY(form.Ppfd->isHidden());
        QVERIFY(!form.PFaktor[0][2]->isHidden());
    }

    void refusedFifthRowScrollsTheRows()
    {
        TaskWindow f(12, 18);
        TForm1 &form = *f.form;
        f.open(0);
        for (const char *row : {"12", "2*6", "3*4", "4*3"}) {
            f.accept(row);
            f.click(form.OvalButtonWeiter);
        }
        f.accept("6*2");
        f.click(form.OvalButtonFertig);
        QCOMPARE(f.log->messageTexts(), QStringList{kNotPrime});
        QCOMPARE(form.PfdZeile, 4);
        QStringList shown;
        for (const TLabel *label : form.LZeile)
            shown << label->text();
        QCOMPARE(shown, (QStringList{"2*6", "3*4", "4*3", "6*2", "6*2"}));
        QCOMPARE(form.Epfd->pos(), QPoint(72, 173));
    }

    void primeRowLoadsTilesJoinedByDots()
    {
        TaskWindow f(12, 18);
        TForm1 &form = *f.form;
        f.load(0, "2*2*3");

        QVERIFY(form.Ppfd->isHidden());
        QVERIFY(!form.PTab->isHidden());
        QCOMPARE(form.PTab->height(), 121);
        QVERIFY(!form.LTab1->isHidden());
        QCOMPARE(form.LTab1->text(), QStringLiteral("12 ="));
        QVERIFY(form.LTab2->isHidden());
        QVERIFY(form.OvalButtonPfd1->isHidden());
        QVERIFY(!form.OvalButtonPfd2->isHidden());
        const QList<int> lefts{70, 90, 110};
        for (int i = 0; i < 3; ++i) {
            const TPanel *tile = form.PFaktor[0][i];
            QVERIFY(!tile->isHidden());
            QCOMPARE(tile->text(), i < 2 ? QStringLiteral("2") : QStringLiteral("3"));
            QCOMPARE(tile->geometry(), QRect(lefts[i], 45, 14, 30));
        }
        QVERIFY(form.PFaktor[0][3]->isHidden());
        QVERIFY(form.SPunkt[0][0]->isHidden());
        QCOMPARE(form.SPunkt[0][1]->geometry(), QRect(85, 58, 4, 4));
        QCOMPARE(form.SPunkt[0][2]->geometry(), QRect(105, 58, 4, 4));
        QVERIFY(!form.SPunkt[0][1]->isHidden() && !form.SPunkt[0][2]->isHidden());
        QVERIFY(form.SPunkt[0][3]->isHidden());
        QCOMPARE(form.RechterRand, 124);

        // With one number loaded the table stays collapsed and its tiles stay still.
        QVERIFY(!form.Timer1->isActive());
        QVERIFY(!form.TabelleAktiv);
        QVERIFY(f.log->pauses.isEmpty());
    }

    void leadingZeroLoadsThePlainNumber()
    {
        TaskWindow f(12, 18);
        f.load(0, "2*2*03");
        QCOMPARE(f.form->PFaktor[0][2]->text(), QStringLiteral("3"));
        QCOMPARE(f.form->PFaktor[0][2]->width(), 14);
        QCOMPARE(f.form->RechterRand, 124);
    }

    void secondNumberOpensTheTable_data()
    {
        QTest::addColumn<int>("firstLoaded");
        QTest::newRow("number 0 first") << 0;
        QTest::newRow("number 1 first") << 1;
    }
    void secondNumberOpensTheTable()
    {
        QFETCH(int, firstLoaded);
        TaskWindow f(12, 78);
        TForm1 &form = *f.form;
        const QStringList rows{"2*2*3", "2*3*13"};
        form.ZielAnzahl = {3, 2};
        form.AnimSchritt = 57;
        f.load(firstLoaded, rows[firstLoaded]);
        f.load(1 - firstLoaded, rows[1 - firstLoaded]);

        QCOMPARE(form.PFaktor[1][2]->geometry(), QRect(110, 77, 24, 30));
        QCOMPARE(form.PFaktor[1][2]->text(), QStringLiteral("13"));
        QCOMPARE(form.RechterRand, 134);
        QCOMPARE(form.IPfeil->x(), 144);
        QCOMPARE(form.Memo1->x(), 176);
        QVERIFY(form.IPfeil->isHidden() && form.Memo1->isHidden());
        QVERIFY(form.OvalButtonPfd1->isHidden() && form.OvalButtonPfd2->isHidden());
        QVERIFY(!form.LTab1->isHidden() && !form.LTab2->isHidden());
        QVERIFY(form.Ppfd->isHidden());
        QCOMPARE(f.log->pauses, QList<int>{1000});
        for (int j = 0; j < kMaxFaktoren; ++j) {
            QVERIFY(form.SPunkt[0][j]->isHidden() && form.SPunkt[1][j]->isHidden());
            QCOMPARE(form.SPunkt[0][j]->y(), 138);
            QCOMPARE(form.SPunkt[1][j]->y(), 173);
        }
        QVERIFY(form.Timer1->isActive());
        QVERIFY(form.AnimSchritt <= 1); // a real tick of the started timer may already have come
        QCOMPARE(form.ZielAnzahl, (std::array<int, 2>{0, 0}));
        QVERIFY(form.TabelleAktiv);
        QCOMPARE(
            form.PtabHelp->text(),
            QStringLiteral(
                " Klicke die einzelnen Faktoren mit der Maus an und ziehe sie zum Sortieren nach unten."));
        QVERIFY(form.ITabRichtig->isHidden() && form.ITabFalsch->isHidden());
        QVERIFY(form.PtabHelp->isHidden());
    }
};

QTEST_MAIN(TestComplete)
#include "tst_complete.moc"
