/*
 * Opens the factor table step by step: on a timer tick the panel grows and two labels move, until
 * kRevealSteps is reached and the remaining controls appear.
 */
#include "app/form1.h"

#include "table/reveal.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tmemo.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"
#include "widgets/tshape.h"

#include <QTimer>

void TForm1::Timer1Timer()
{
    const int t = ++AnimSchritt;
    PTab->resize(PTab->width(), revealPanelHeight(t));
    LTab2->move(LTab2->x(), revealSecondLabelTop(t));
    LTab1->move(LTab1->x(), revealFirstLabelTop(t));
    if (t < kRevealSteps)
        return;
    Timer1->stop();
    // repaint() draws at once, so the last step is visible before the pause begins.
    PTab->repaint();
    env.pause(500);
    for (QWidget *control : std::initializer_list<QWidget *>{Stab3, ETab, OvalButtonTabPruefen, PpruefTab,
                                                             PtabHelp, LTab1, LTab2, LTab3, IPfeil, Memo1})
        control->show();
}
