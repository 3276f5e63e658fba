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
// A task with the numbers 12 and 18, both loaded through the workspace, so the reveal has begun.
struct Revealing : FormFixture
{
    Revealing()
    {
        form->Zahlen = {12, 18};
        form->Ergebnis = 6;
        load(form->OvalButtonPfd1, "2*2*3");
        load(form->OvalButtonPfd2, "2*3*3");
    }

    void load(QWidget *opener, const QString &row) const
    {
        click(opener);
        type(form->Epfd, row);
        click(form->OvalButtonPruefen);
        click(form->OvalButtonFertig);
    }

    // Lets the timer tick until the reveal has reached the step; a real tick that came in between counts.
    void tickUntil(int step) const
    {
        while (form->AnimSchritt < step)
            QMetaObject::invokeMethod(form->Timer1, "timeout");
    }

    QList<QWidget *> checkControls() const
    {
        return {form->Stab3,     form->ETab,     form->OvalButtonTabPruefen,
                form->PpruefTab, form->PtabHelp, form->LTab3,
                form->IPfeil,    form->Memo1};
    }
};

// Records the names of the watched controls in the order in which they appear.
struct ShowOrder : QObject
{
    explicit ShowOrder(const QList<QWidget *> &controls)
    {
        for (QWidget *control : controls)
            control->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            names << watched->objectName();
        return false;
    }

    QStringList names;
};
} // namespace

class TestReveal : public QObject
{
    Q_OBJECT

  private slots:
    void tableGrowsStepByStep_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("secondLabelTop");
        QTest::addColumn<int>("firstLabelTop");
        QTest::newRow("first tick") << 1 << 123 << 81 << 49;
        QTest::newRow("half way, a half goes to the even neighbour") << 50 << 229 << 122 << 88;
        QTest::newRow("one before the end") << 99 << 335 << 162 << 127;
        QTest::newRow("last tick") << 100 << 337 << 163 << 128;
    }
    void tableGrowsStepByStep()
    {
        QFETCH(int, step);
        QFETCH(int, height);
        QFETCH(int, secondLabelTop);
        QFETCH(int, firstLabelTop);
        Revealing f;
        TForm1 &form = *f.form;
        QVERIFY(form.Timer1->isActive());
        QCOMPARE(form.Timer1->interval(), 20);
        const QList<QPoint> tilesBefore{form.PFaktor[0][2]->pos(), form.PFaktor[1][2]->pos()};
        const ShowOrder shown(f.checkControls());

        f.tickUntil(step);
        QCOMPARE(form.PTab->geometry(), QRect(280, 104, 449, height));
        QCOMPARE(form.LTab2->pos(), QPoint(8, secondLabelTop));
        QCOMPARE(form.LTab1->pos(), QPoint(8, firstLabelTop));
        QCOMPARE((QList<QPoint>{form.PFaktor[0][2]->pos(), form.PFaktor[1][2]->pos()}), tilesBefore);

        const bool done = step == 100;
        QCOMPARE(form.Timer1->isActive(), !done);
        QCOMPARE(f.log->pauses, done ? (QList<int>{1000, 500}) : QList<int>{1000});
        QStringList expectedOrder;
        for (QWidget *control : f.checkControls()) {
            QVERIFY2(control->isHidden() != done, qPrintable(control->objectName()));
            if (done)
                expectedOrder << control->objectName();
        }
        QCOMPARE(shown.names, expectedOrder);
        QVERIFY(!form.LTab1->isHidden() && !form.LTab2->isHidden());
        QVERIFY(form.STab1->isHidden() && form.Stab2->isHidden());
    }

    void nextTaskDuringTheRevealStartsWithTheTableCollapsed()
    {
        Revealing f;
        TForm1 &form = *f.form;
        f.tickUntil(50);
        f.type(form.EErgebnis, "6");
        f.pressEnter();
        QVERIFY(form.PTab->isHidden());
        f.click(form.OvalButtonNaechsteAufgabe);

        QCOMPARE(form.AufgabenNr, 2);
        QVERIFY(!form.Timer1->isActive());
        QVERIFY(form.PTab->isHidden());
        QCOMPARE(form.PTab->height(), 121);
        QCOMPARE(form.LTab1->y(), 48);
        QCOMPARE(form.LTab2->y(), 80);
        for (QWidget *control : f.checkControls())
            QVERIFY2(control->isHidden(), qPrintable(control->objectName()));

        // The new number 1 opens; the collapsed table does not cover its button.
        f.click(form.OvalButtonPfd2);
        QVERIFY(!form.Ppfd->isHidden());
        QCOMPARE(form.AktZahl, 1);
    }
};

QTEST_MAIN(TestReveal)
#include "tst_reveal.moc"
