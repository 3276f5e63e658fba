/*
 * Closes the factorization of number AktZahl once its accepted row holds primes alone. The factors
 * PruefePfd left in Faktoren become a row of tiles, and RechterRand records how far right the
 * tiles of both numbers reach. When the second of the two numbers is in, the sorting table is set
 * up and started.
 */
#include "app/form1.h"

#include "factorize/primzahl.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tmemo.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"
#include "widgets/tshape.h"

#include <QTimer>
#include <algorithm>

void TForm1::OvalButtonFertigClick()
{
    const int k = AktZahl;
    const int m = FaktorAnzahl[k];
    for (int i = 0; i < m; ++i) {
        if (!Primzahl(Faktoren[k][i])) {
            env.message(this, QStringLiteral("Fehlerhafte Primfaktordarstellung"),
                        QStringLiteral("Mindestens einer der Faktoren ist keine Primzahl!"),
                        MessageIcon::None);
            // The pupil goes on as after "weiter zerlegen", and this number stays unfinished.
            OvalButtonWeiterClick();
            return;
        }
    }

    PTab->show();
    TLabel *numberLabel = k == 0 ? LTab1 : LTab2;
    numberLabel->setText(QString::number(Zahlen[k]) + QStringLiteral(" ="));
    numberLabel->show();
    (k == 0 ? OvalButtonPfd1 : OvalButtonPfd2)->hide();

    // The tiles stand in a row with 6-pixel gaps, each gap holding a dot 1 pixel from the tile before it.
    for (int i = 0; i < m; ++i) {
        TPanel *tile = PFaktor[k][i];
        tile->setText(QString::number(Faktoren[k][i]));
        // Colour alone tells the numbers apart; a screen reader says it.
        tile->setAccessibleName(
            QStringLiteral("Primfaktor %1 der %2 Zahl")
                .arg(tile->text(), k == 0 ? QStringLiteral("ersten") : QStringLiteral("zweiten")));
        // Ten pixels a digit plus 4: "7" gives 14, "13" gives 24.
        tile->resize(10 * int(tile->text().size()) + 4, tile->height());
        if (i > 0) {
            // A tile at 100 that is 14 wide ends at 114, so the dot goes to 115 and the next tile
            // to 120.
            const TPanel *previous = PFaktor[k][i - 1];
            const int previousEdge = previous->x() + previous->width();
            SPunkt[k][i]->move(previousEdge + 1, SPunkt[k][i]->y());
            SPunkt[k][i]->show();
            tile->move(previousEdge + 6, tile->y());
        }
        tile->show();
    }
    // Needs at least one factor, as m - 1 is used as an index.
    const TPanel *last = PFaktor[k][m - 1];
    RechterRand = std::max(RechterRand, last->x() + last->width());
    Ppfd->hide();

    // The label of this number was shown above, so a hidden one belongs to the number still to be
    // done.
    if (LTab1->isHidden() || LTab2->isHidden())
        return;
    // Both numbers are in: the table opens.
    IPfeil->move(RechterRand + 10, IPfeil->y());
    Memo1->move(IPfeil->x() + 32, Memo1->y());
    // Paints at once, so that the last tiles are seen during the pause.
    repaint();
    env.pause(1000);
    for (int j = 0; j < kMaxFaktoren; ++j) {
        SPunkt[0][j]->move(SPunkt[0][j]->x(), 138);
        SPunkt[0][j]->hide();
        SPunkt[1][j]->move(SPunkt[1][j]->x(), 173);
        SPunkt[1][j]->hide();
    }
    // Timeouts arrive through the event loop, so the state set below is in place before the first
    // tick.
    Timer1->start();
    AnimSchritt = 0;
    ZielAnzahl = {0, 0};
    TabelleAktiv = true;
    PtabHelp->setText(QStringLiteral(
        " Klicke die einzelnen Faktoren mit der Maus an und ziehe sie zum Sortieren nach unten."));
    ITabRichtig->hide();
    ITabFalsch->hide();
}
