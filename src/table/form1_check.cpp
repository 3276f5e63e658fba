/*
 * Filters typing in the table's input field and checks the product entered there against Ergebnis.
 * Enter and the button both lead to PruefeTab, which hides the old marks before it shows a new
 * one.
 */
#include "app/form1.h"

#include "factorize/productcheck.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tpanel.h"

void TForm1::ETabKeyPress(QChar &Key)
{
    if (!ITabFalsch->isHidden())
        ITabFalsch->hide();
    // Key is a reference, so the change reaches the field: a typed plus appears as a
    // multiplication sign.
    if (Key == u'+')
        Key = u'*';
    if (Key == QChar(13)) {
        PruefeTab();
        return;
    }
    // Blanks pass here; the check removes them before it reads the numbers.
    if (Key.unicode() > 32 && !(Key >= u'0' && Key <= u'9') && Key != u'*')
        Key = QChar(0);
}

void TForm1::OvalButtonTabPruefenClick()
{
    PruefeTab();
}

void TForm1::PruefeTab()
{
    if (ETab->text().isEmpty()) {
        ETab->setFocus();
        return;
    }
    ITabRichtig->hide();
    ITabFalsch->hide();

    const ProductCheck check = checkProduct(ETab->text(), ProductEntry::TableCheck);
    ETab->setText(check.trimmedText);
    if (check.unreadablePiece) {
        reportNotAWholeNumber(*check.unreadablePiece);
        return;
    }
    if (!check.product.equals(Ergebnis)) {
        ITabFalsch->show();
        return;
    }
    ITabRichtig->show();
    PtabHelp->setText(QStringLiteral(" Jetzt muss das richtige Ergebnis noch ganz oben eingetragen werden."));
    // A single number is the answer itself.
    if (check.values.size() == 1) {
        // The number has just matched Ergebnis, so it is entered at the top and checked there too.
        EErgebnis->setText(QString::number(check.values.front()));
        PruefeErg();
    }
}
