/*
 * Leads the pupil through the rows of a factorization. An opening button sets AktZahl and resets
 * the workspace, EingabePfd places the entry at row PfdZeile, and Enter or the check button passes
 * its text to PruefePfd. An accepted row leaves its factors in Faktoren and offers two ways on:
 * OvalButtonWeiterClick for a further row, or OvalButtonFertigClick, which reads those same
 * factors.
 */
#include "app/form1.h"

#include "factorize/productcheck.h"
#include "widgets/delphicolor.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"

namespace {
constexpr int kLastRow = 4;

// Row 0 stands at 45 and row 4 at 173; the buttons 45 pixels lower then reach 218, still above the
// help line at 264.
int entryTop(int row)
{
    return 45 + 32 * row;
}
} // namespace

void TForm1::OvalButtonPfd1Click()
{
    AktZahl = 0;
    Primfaktordarstellung();
}

void TForm1::OvalButtonPfd2Click()
{
    AktZahl = 1;
    Primfaktordarstellung();
}

void TForm1::Primfaktordarstellung()
{
    // Stays off until OvalButtonFertigClick finds both numbers done.
    TabelleAktiv = false;
    Ppfd->show();
    const QString number = QString::number(Zahlen[AktZahl]);
    Lpfd1->setText(QStringLiteral("Primfaktordarstellung der Zahl ") + number + u':');
    Lpfd2->setText(number + QStringLiteral(" ="));
    Lpfd1->setTextColor(colorFromBgr(AktZahl == 0 ? Bgr::clBlue : Bgr::clRed));
    PfdZeile = 0;
    for (int i = 1; i <= kLastRow; ++i)
        LGleich[i]->hide();
    for (TLabel *row : LZeile)
        row->hide();
    Epfd->clear();
    OvalButtonWeiter->hide();
    OvalButtonFertig->hide();
    OvalButtonPruefen->show();
    EingabePfd();
}

// Leaves the text of the entry alone: the callers have cleared it or found it empty.
void TForm1::EingabePfd()
{
    const int r = PfdZeile;
    Epfd->show();
    Epfd->move(Epfd->x(), entryTop(r));
    Ppruef->move(413, 46 + 32 * r);
    OvalButtonPruefen->show();
    OvalButtonPruefen->move(OvalButtonPruefen->x(), Epfd->y() + 45);
    Irichtig->hide();
    Ifalsch->hide();
    PpfdHelp->setText(
        r == 0 ? QStringLiteral(" Zerlege die Zahl in beliebige Faktoren.    "
                                "Verwende * als Multiplikationszeichen.")
               : QStringLiteral(" Zerlege die Faktoren, die keine Primzahlen sind, weiter in Faktoren."));
    Epfd->setFocus();
}

void TForm1::EpfdKeyPress(QChar &Key)
{
    // The mark judged the text as it was before this key.
    Ifalsch->hide();
    // Must come before the filter below, which would drop a plus.
    if (Key == u'+')
        Key = u'*';
    const char16_t c = Key.unicode();
    if (c == 13) {
        PruefePfd();
        return;
    }
    // Control characters keep Backspace and the clipboard shortcuts working.
    if (c < 32 || (c >= u'0' && c <= u'9') || c == u'*')
        return;
    Key = QChar(0);
}

void TForm1::PruefePfd()
{
    if (Epfd->text().isEmpty()) {
        EingabePfd();
        return;
    }
    Irichtig->hide();
    Ifalsch->hide();
    const ProductCheck check = checkProduct(Epfd->text(), ProductEntry::WorkspaceRow);
    // An accepted row's label copies this trimmed text further down.
    Epfd->setText(check.trimmedText);

    const int k = AktZahl;
    FaktorAnzahl[k] = 0;
    // A row longer than the factor list could never be loaded; it is refused before any piece is read.
    if (check.pieces.size() > kMaxFaktoren) {
        Ifalsch->show();
        return;
    }
    // Stored before the product is compared, so a wrong row also lands here. OvalButtonFertig is
    // hidden until a row is accepted, and the entry is hidden from then on, so the finish finds
    // the accepted factors.
    for (const std::int32_t value : check.values)
        Faktoren[k][FaktorAnzahl[k]++] = value;
    if (check.unreadablePiece) {
        reportNotAWholeNumber(*check.unreadablePiece);
        return;
    }
    // For 60, "6*10" passes and "6*9" gives 54 and the wrong mark.
    if (!check.product.equals(Zahlen[k])) {
        Ifalsch->show();
        return;
    }

    const int r = PfdZeile;
    Irichtig->show();
    Epfd->hide();
    LZeile[r]->setText(Epfd->text());
    LZeile[r]->show();
    OvalButtonPruefen->hide();
    OvalButtonWeiter->show();
    // The hidden entry keeps its position, which still places both buttons.
    OvalButtonWeiter->move(OvalButtonWeiter->x(), Epfd->y() + 45);
    OvalButtonFertig->show();
    OvalButtonFertig->move(OvalButtonFertig->x(), Epfd->y() + 45);
    Ppruef->move(LZeile[r]->x() + LZeile[r]->width() + 10, Ppruef->y());
    PpfdHelp->setText(QStringLiteral(
        " Wenn alle Faktoren Primzahlen sind, wähle \"fertig\", ansonsten musst Du \"weiter zerlegen\"."));
}

void TForm1::OvalButtonPruefenClick()
{
    PruefePfd();
}

void TForm1::OvalButtonWeiterClick()
{
    // From row 3 the entry moves to row 4. On row 4 the texts of rows 1 to 4 move to 0 to 3, so
    // the oldest is lost; copying in rising order reads each text before it is overwritten.
    if (PfdZeile < kLastRow) {
        ++PfdZeile;
    } else {
        // All rows are in use: they scroll up by one, and the entry stays on the last row.
        for (int i = 0; i < kLastRow; ++i)
            LZeile[i]->setText(LZeile[i + 1]->text());
    }
    LGleich[PfdZeile]->show();
    OvalButtonWeiter->hide();
    OvalButtonFertig->hide();
    Epfd->clear();
    EingabePfd();
}
