#include "app/form1.h"

#include "factorize/exactproduct.h"
#include "factorize/nextfaktor.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tpanel.h"

void TForm1::ETabKeyPress(QChar &Key)
{
    if (!ITabFalsch->isHidden())
        ITabFalsch->hide();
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

    QString text = ETab->text();
    if (text.startsWith(u'*'))
        text.remove(0, 1);
    if (text.endsWith(u'*'))
        text.chop(1);
    ETab->setText(text);
    const QString numbers = QString(text).remove(u' ');

    int pos = 1;
    int count = 0;
    std::int32_t value = 0;
    ExactProduct product;
    do {
        QString piece;
        NextFaktor(numbers, pos, piece);
        value = 0;
        if (!piece.isEmpty()) {
            const std::optional<std::int32_t> read = readWholeNumber(piece);
            if (!read)
                return;
            value = *read;
        }
        product.multiply(value);
        ++count;
    } while (pos != -1);

    if (!product.equals(Ergebnis)) {
        ITabFalsch->show();
        return;
    }
    ITabRichtig->show();
    PtabHelp->setText(QStringLiteral(" Jetzt muss das richtige Ergebnis noch ganz oben eingetragen werden."));
    // A single number is the answer itself.
    if (count == 1) {
        EErgebnis->setText(QString::number(value));
        PruefeErg();
    }
}
