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

enum class Outcome
{
    Accepted,
    WrongMark,
    ConversionBox,
    PlacedAgain
};

// A window whose task has the numbers 12 and 18, with the workspace of the first one open.
struct Workspace : FormFixture
{
    explicit Workspace(int first = 12)
    {
        form->Zahlen = {first, 18};
        click(form->OvalButtonPfd1);
    }

    void enter(const QString &text) const
    {
        type(form->Epfd, text);
        pressEnter();
    }

    // Types and checks a row that must be accepted, then moves on to the next one.
    void acceptAndGoOn(const QString &text) const
    {
        enter(text);
        QVERIFY(!form->Irichtig->isHidden());
        click(form->OvalButtonWeiter);
    }
};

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
    void openingStartsAfreshAtRowZero()
    {
        Workspace f;
        TForm1 &form = *f.form;
        f.acceptAndGoOn("2*6");
        f.enter("5");
        QVERIFY(!form.Ifalsch->isHidden());
        form.Ppfd->hide();
        form.TabelleAktiv = true;

        f.click(form.OvalButtonPfd2);
        QCOMPARE(form.AktZahl, 1);
        QVERIFY(!form.TabelleAktiv);
        QVERIFY(!form.Ppfd->isHidden());
        QCOMPARE(form.Lpfd1->text(), QStringLiteral("Primfaktordarstellung der Zahl 18:"));
        QCOMPARE(form.Lpfd1->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(form.Lpfd2->text(), QStringLiteral("18 ="));
        QCOMPARE(form.PfdZeile, 0);
        for (int i = 0; i < 5; ++i) {
            QVERIFY(form.LZeile[i]->isHidden());
            QVERIFY(i == 0 || form.LGleich[i]->isHidden());
        }
        QVERIFY(form.Epfd->text().isEmpty());
        QCOMPARE(form.Epfd->geometry(), QRect(72, 45, 337, 32));
        QVERIFY(form.Epfd->hasFocus());
        QCOMPARE(form.OvalButtonPruefen->pos(), QPoint(288, 90));
        QVERIFY(!form.OvalButtonPruefen->isHidden());
        QVERIFY(form.OvalButtonWeiter->isHidden() && form.OvalButtonFertig->isHidden());
        QVERIFY(form.Ifalsch->isHidden() && form.Irichtig->isHidden());
        QCOMPARE(form.Ppruef->pos(), QPoint(413, 46));
        QCOMPARE(form.PpfdHelp->text(), kHelpFirstRow);

        // The panel covers both opening buttons while it is shown.
        f.click(form.OvalButtonPfd1);
        QCOMPARE(form.AktZahl, 1);
    }

    void rowIsTestedAgainstTheNumber_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<QList<int>>("factors");

        const QString digits11 = QStringLiteral("12345678901");
        const QString ones = QStringLiteral("1*").repeated(100);
        QTest::newRow("the number itself") << 12 << "12"
                                           << "" << Outcome::Accepted << "12" << QList<int>{12};
        QTest::newRow("one star trimmed at each end") << 12 << "*12*"
                                                      << "" << Outcome::Accepted << "12" << QList<int>{12};
        QTest::newRow("factor one") << 12 << "1*12"
                                    << "" << Outcome::Accepted << "1*12" << QList<int>{1, 12};
        QTest::newRow("two leading stars keep one") << 12 << "**12"
                                                    << "" << Outcome::WrongMark << "*12" << QList<int>{0, 12};
        QTest::newRow("two trailing stars keep one") << 12 << "12**"
                                                     << "" << Outcome::Accepted << "12*" << QList<int>{12};
        QTest::newRow("one star") << 12 << "*"
                                  << "" << Outcome::WrongMark << "" << QList<int>{0};
        QTest::newRow("two stars") << 12 << "**"
                                   << "" << Outcome::WrongMark << "" << QList<int>{0};
        QTest::newRow("three stars") << 12 << "***"
                                     << "" << Outcome::WrongMark << "*" << QList<int>{0};
        QTest::newRow("empty piece counts zero") << 12 << "2**6"
                                                 << "" << Outcome::WrongMark << "2**6" << QList<int>{2, 0, 6};
        QTest::newRow("empty piece counts zero for 36")
            << 36 << "12**3"
            << "" << Outcome::WrongMark << "12**3" << QList<int>{12, 0, 3};
        QTest::newRow("other product") << 12 << "2*5"
                                       << "" << Outcome::WrongMark << "2*5" << QList<int>{2, 5};
        QTest::newRow("prime factors") << 12 << "2*2*3"
                                       << "" << Outcome::Accepted << "2*2*3" << QList<int>{2, 2, 3};
        QTest::newRow("eleven digits")
            << 12 << digits11 << "" << Outcome::ConversionBox << digits11 << QList<int>{};
        QTest::newRow("eleven digits after a read piece")
            << 12 << "*3*" + digits11 + "*4"
            << "" << Outcome::ConversionBox << "3*" + digits11 + "*4" << QList<int>{3};
        // 2^64 * 12: a product kept in 32 or 64 bits would wrap round to exactly 12.
        QTest::newRow("beyond 64 bits") << 12 << "65536*65536*65536*65536*12"
                                        << "" << Outcome::WrongMark << "65536*65536*65536*65536*12"
                                        << QList<int>{65536, 65536, 65536, 65536, 12};
        QTest::newRow("101 pieces fit") << 12 << ones + "12"
                                        << "" << Outcome::Accepted << ones + "12" << repeated(1, 100, 12);
        QTest::newRow("102 pieces are refused")
            << 12 << "1*" + ones + "12"
            << "" << Outcome::WrongMark << "1*" + ones + "12" << QList<int>{};
        QTest::newRow("102 pieces refused before reading")
            << 12 << ones + "1*" + digits11 << "" << Outcome::WrongMark << ones + "1*" + digits11
            << QList<int>{};
        QTest::newRow("empty entry") << 12 << ""
                                     << "" << Outcome::PlacedAgain << "" << QList<int>{};
        QTest::newRow("pasted signs") << 12 << ""
                                      << "-3*-4" << Outcome::Accepted << "-3*-4" << QList<int>{-3, -4};
        QTest::newRow("pasted hexadecimal") << 12 << ""
                                            << "$C" << Outcome::Accepted << "$C" << QList<int>{12};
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
        TForm1 &form = *f.form;
        f.type(form.Epfd, typed);
        if (!pasted.isEmpty()) {
            QApplication::clipboard()->setText(pasted);
            f.paste(form.Epfd);
        }
        f.pressEnter();

        QCOMPARE(form.Epfd->text(), textAfter);
        QCOMPARE(QList<int>(form.Faktoren[0].begin(), form.Faktoren[0].begin() + form.FaktorAnzahl[0]),
                 factors);
        QCOMPARE(form.FaktorAnzahl[1], 0);
        QCOMPARE(!form.Irichtig->isHidden(), outcome == Outcome::Accepted);
        QCOMPARE(!form.Ifalsch->isHidden(), outcome == Outcome::WrongMark);
        QCOMPARE(form.Epfd->isHidden(), outcome == Outcome::Accepted);
        QCOMPARE(form.OvalButtonPruefen->isHidden(), outcome == Outcome::Accepted);
        QCOMPARE(form.OvalButtonWeiter->isHidden(), outcome != Outcome::Accepted);
        QCOMPARE(form.OvalButtonFertig->isHidden(), outcome != Outcome::Accepted);
        QCOMPARE(form.LZeile[0]->isHidden(), outcome != Outcome::Accepted);
        QCOMPARE(f.log->messages.size(), outcome == Outcome::ConversionBox ? 1 : 0);

        if (outcome == Outcome::ConversionBox) {
            const EnvironmentLog::Message &box = f.log->messages.front();
            const QString piece = pasted.isEmpty() ? QStringLiteral("12345678901") : QStringLiteral("2 ");
            QCOMPARE(box.text, "'" + piece + "' ist kein gültiger Integerwert.");
            QCOMPARE(box.caption, QCoreApplication::applicationName());
            QCOMPARE(box.icon, MessageIcon::Error);
        }
        if (outcome == Outcome::Accepted) {
            const TLabel *row = form.LZeile[0];
            QCOMPARE(row->text(), textAfter);
            QCOMPARE(row->pos(), QPoint(74, 48));
            QCOMPARE(form.Ppruef->pos(), QPoint(74 + row->width() + 10, 46));
            QCOMPARE(form.OvalButtonWeiter->pos(), QPoint(72, 90));
            QCOMPARE(form.OvalButtonFertig->pos(), QPoint(288, 90));
            QCOMPARE(form.PpfdHelp->text(), kHelpAccepted);
        } else {
            QCOMPARE(form.Ppruef->pos(), QPoint(413, 46));
            QCOMPARE(form.PpfdHelp->text(), kHelpFirstRow);
            QVERIFY(form.Epfd->hasFocus());
        }
    }

    void wrongMarkGoesWithTheNextTypedCharacter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<bool>("markStays");
        QTest::newRow("digit") << int(Qt::Key_4) << "4"
                               << "524" << false;
        QTest::newRow("discarded blank") << int(Qt::Key_Space) << " "
                                         << "52" << false;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b"
                                   << "5" << false;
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
        f.enter("52");
        QVERIFY(!f.form->Ifalsch->isHidden());
        f.key(Qt::Key(key), text);
        QCOMPARE(f.form->Epfd->text(), textAfter);
        QCOMPARE(!f.form->Ifalsch->isHidden(), markStays);
    }

    void wrongMarkNeverStaysBesideAnAcceptedRow()
    {
        Workspace f;
        TForm1 &form = *f.form;
        f.enter("112");
        f.key(Qt::Key_Home);
        f.key(Qt::Key_Delete, QStringLiteral("\x7f"));
        QVERIFY(!form.Ifalsch->isHidden());
        f.click(form.OvalButtonPruefen);
        QVERIFY(form.Ifalsch->isHidden());
        QVERIFY(!form.Irichtig->isHidden());
        QCOMPARE(form.LZeile[0]->text(), QStringLiteral("12"));
    }

    void rowsScrollUpAfterTheFifth()
    {
        Workspace f;
        TForm1 &form = *f.form;
        const QStringList rows{"12", "2*6", "2*2*3", "3*4", "2*3*2"};
        for (int r = 0; r < rows.size(); ++r) {
            QCOMPARE(form.PfdZeile, r);
            QCOMPARE(form.Epfd->pos(), QPoint(72, 45 + 32 * r));
            QCOMPARE(form.OvalButtonPruefen->pos(), QPoint(288, 90 + 32 * r));
            QCOMPARE(form.Ppruef->pos(), QPoint(413, 46 + 32 * r));
            QCOMPARE(form.PpfdHelp->text(), r == 0 ? kHelpFirstRow : kHelpFurtherRow);
            QVERIFY(r == 0 || !form.LGleich[r]->isHidden());
            QVERIFY(form.Epfd->text().isEmpty());
            f.type(form.Epfd, rows[r]);
            f.click(form.OvalButtonPruefen);
            QCOMPARE(form.LZeile[r]->pos(), QPoint(74, 48 + 32 * r));
            QCOMPARE(form.Ppruef->pos(), QPoint(84 + form.LZeile[r]->width(), 46 + 32 * r));
            QCOMPARE(form.OvalButtonWeiter->pos(), QPoint(72, 90 + 32 * r));
            f.click(form.OvalButtonWeiter);
        }

        QCOMPARE(form.PfdZeile, 4);
        QCOMPARE(form.Lpfd2->text(), QStringLiteral("12 ="));
        QStringList shown;
        for (const TLabel *row : form.LZeile)
            shown << row->text();
        QCOMPARE(shown, (QStringList{"2*6", "2*2*3", "3*4", "2*3*2", "2*3*2"}));
        for (int i = 1; i < 5; ++i)
            QVERIFY(!form.LGleich[i]->isHidden());
        QCOMPARE(form.Epfd->pos(), QPoint(72, 173));
        QVERIFY(!form.Epfd->isHidden());
        QVERIFY(form.Epfd->text().isEmpty());
        QCOMPARE(form.OvalButtonPruefen->pos(), QPoint(288, 218));
        QVERIFY(form.OvalButtonWeiter->isHidden() && form.OvalButtonFertig->isHidden());

        f.enter("6*2");
        QCOMPARE(form.LZeile[4]->text(), QStringLiteral("6*2"));
        QCOMPARE(form.LZeile[3]->text(), QStringLiteral("2*3*2"));
        QCOMPARE(form.OvalButtonFertig->pos(), QPoint(288, 218));
    }
};

QTEST_MAIN(TestRows)
#include "tst_rows.moc"
