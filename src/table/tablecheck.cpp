#include "table/primefactortable.h"

#include "desktop/announcer.h"
#include "desktop/wholenumber.h"
#include "factorize/productcheck.h"
#include "run/runmodel.h"
#include "widgets/builders.h"
#include "widgets/keyfilter.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"

void PrimeFactorTable::ETabKeyPress(QChar &Key)
{
    if (!m_wrongMark->isHidden())
        m_wrongMark->hide();
    // Blanks pass here; the check removes them before it reads the numbers.
    if (filterTypedCharacter(Key, {.plusBecomesStar = true, .blankPasses = true}) == TypedCharacter::Enter)
        PruefeTab();
}

void PrimeFactorTable::OvalButtonTabPruefenClick()
{
    PruefeTab();
}

void PrimeFactorTable::PruefeTab()
{
    // The check under the table exists once the table has opened, and until its task is solved.
    if (m_run.tableStage().stage() != TableStage::Stage::Open)
        return;
    if (m_checkEntry->text().isEmpty()) {
        m_checkEntry->setFocus();
        return;
    }
    m_rightMark->hide();
    m_wrongMark->hide();

    const ProductCheck check = checkProduct(m_checkEntry->text(), ProductEntry::TableCheck);
    m_checkEntry->showCheckedText(check.trimmedText);
    if (check.unreadablePiece) {
        reportNotAWholeNumber(m_environment, window(), *check.unreadablePiece);
        return;
    }
    if (!check.product.equals(m_run.task().Ergebnis)) {
        m_wrongMark->show();
        return;
    }
    m_rightMark->show();
    setHelp(m_helpLine,
            QStringLiteral(" Jetzt muss das richtige Ergebnis noch ganz oben eingetragen werden."),
            QStringLiteral("Mit der Tastatur: Tab bis zum Ergebnis."));
    // A single number is the answer itself; otherwise the pupil is told where it goes.
    if (check.values.size() == 1)
        emit answerFound(check.values.front());
    else
        announce(window(), QStringLiteral("Jetzt das Ergebnis oben eintragen: Tab bis zum Ergebnis"));
}
