/*
 * Takes a task from its drawing to the accepted answer. Aufgabe draws it, stores it in the form's
 * members and puts the controls back to their start; PruefeErg compares the entry with Ergebnis
 * and, when it is right, swaps the entry for the result and offers the next task. Whether a task
 * is open is not stored separately: the hidden state of EErgebnis tells it.
 */
#include "app/form1.h"

#include "task/taskgen.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tmemo.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"
#include "widgets/tshape.h"

#include <QTimer>
#include <optional>

namespace {
QString kindName(bool ggT)
{
    return ggT ? QStringLiteral("ggT") : QStringLiteral("kgV");
}
} // namespace

void TForm1::Aufgabe()
{
    const Task task = drawTask(env.random);
    // The task is copied into members because the later steps, such as the check in PruefeErg,
    // read it from there.
    IstGgT = task.IstGgT;
    Zahlen = task.Zahlen;
    Ergebnis = task.Ergebnis;
    LTab3->setText(kindName(IstGgT) + u':');
    Label5->setText(QStringLiteral("%1(%2;%3) =").arg(kindName(IstGgT)).arg(Zahlen[0]).arg(Zahlen[1]));

    ++AufgabenNr;
    const int n = AufgabenNr;
    Label4->setText(QStringLiteral("Aufgabe %1:").arg(n));
    const QString pfdCaption = QStringLiteral("Primfaktordarstellung der Zahl ");
    OvalButtonPfd1->setText(pfdCaption + QString::number(Zahlen[0]));
    OvalButtonPfd2->setText(pfdCaption + QString::number(Zahlen[1]));
    OvalButtonPfd1->show();
    OvalButtonPfd2->show();

    // Every aid back to its start. The reveal of an earlier table must not run on into this task.
    Timer1->stop();
    // Resets every slot of both numbers, not just the loaded ones, so it does not depend on
    // FaktorAnzahl. The dots sit 13 pixels below their row's tile tops: 45 gives 58 and 77 gives
    // 90. Their horizontal places are kept.
    for (int i = 0; i < kMaxFaktoren; ++i) {
        PFaktor[0][i]->hide();
        PFaktor[0][i]->move(70, 45);
        PFaktor[1][i]->hide();
        PFaktor[1][i]->move(70, 77);
        SPunkt[0][i]->move(SPunkt[0][i]->x(), 58);
        SPunkt[0][i]->hide();
        SPunkt[1][i]->move(SPunkt[1][i]->x(), 90);
        SPunkt[1][i]->hide();
    }
    for (QWidget *control :
         std::initializer_list<QWidget *>{PTab, STab1, Stab2, Stab3, ETab, OvalButtonTabPruefen, PpruefTab,
                                          PtabHelp, LTab1, LTab2, LTab3, IPfeil, Memo1})
        control->hide();
    ETab->clear();
    // Only the heights of the labels and the panel are set back; their horizontal places and the
    // panel's width stay as they are.
    LTab2->move(LTab2->x(), 80);
    LTab1->move(LTab1->x(), 48);
    PTab->resize(PTab->width(), 121);
    EErgebnis->clear();
    Panel3->hide();
    OvalButtonNaechsteAufgabe->hide();
    OvalButtonOk->show();
    FaktorAnzahl = {0, 0};
    RechterRand = 0;
    Label6->hide();
    EErgebnis->show();

    // The task list on the slalom board; it shows once the task is solved.
    const int k = n - 1;
    QString entry = QStringLiteral("%1(%2;%3)").arg(kindName(IstGgT)).arg(Zahlen[0]).arg(Zahlen[1]);
    // The first two tasks carry their result in the same label. From the third on it goes into a
    // label of its own, so task 3 writes LTafelErgebnis[2] and the entries 0 and 1 are not touched
    // here.
    if (n <= 2)
        entry += QStringLiteral(" = %1").arg(Ergebnis);
    else
        LTafelErgebnis[k]->setText(QStringLiteral("= %1").arg(Ergebnis));
    LTafelAufgabe[k]->setText(entry);
}

void TForm1::EErgebnisKeyPress(QChar &Key)
{
    const char16_t c = Key.unicode();
    if (c == 13) {
        PruefeErg();
        return;
    }
    // Control characters keep Backspace and the clipboard shortcuts working.
    if (c < 32 || (c >= u'0' && c <= u'9') || c == u'*')
        return;
    // What is left, such as a letter, a space or a minus sign, is replaced by the null character.
    Key = QChar(0);
}

void TForm1::OvalButtonOkClick()
{
    PruefeErg();
}

// Called by both Enter and the OK button. A wrong or unreadable answer changes no control here, so
// the task stays open with the typed text.
void TForm1::PruefeErg()
{
    // Only an open task takes an answer: a solved one keeps its entry hidden.
    if (EErgebnis->isHidden())
        return;
    const QString text = EErgebnis->text();
    if (text.isEmpty())
        return;
    const std::optional<std::int32_t> value = readWholeNumber(text);
    if (!value)
        return;
    if (*value < 0 || *value != Ergebnis) {
        env.message(this, QStringLiteral("Fehler"), QStringLiteral("Das Ergebnis ist leider falsch!"),
                    MessageIcon::None);
        return;
    }
    Panel3->show();
    OvalButtonNaechsteAufgabe->show();
    OvalButtonOk->hide();
    PTab->hide();
    Ppfd->hide();
    // This also closes the task: further calls return at the first check until Aufgabe shows the
    // entry again.
    EErgebnis->hide();
    Label6->setText(QString::number(Ergebnis));
    Label6->show();
    OvalButtonPfd1->hide();
    OvalButtonPfd2->hide();
    // Comes last, when the form already shows the solved state.
    AufgabeRichtig();
}

void TForm1::OvalButtonNaechsteAufgabeClick()
{
    Aufgabe();
}
