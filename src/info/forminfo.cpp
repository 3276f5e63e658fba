/*
 * Sets up the help window and keeps it alive between showings. The constructor first builds the
 * panels and the footer, because naming the texts and filling in the credits work through the
 * pointers those builders set. The button's handler calls close(), and the close event only hides
 * the window.
 */
#include "info/forminfo.h"

#include "desktop/buttonshortcuts.h"
#include "desktop/formwindow.h"
#include "widgets/fonts.h"
#include "widgets/layoutcolors.h"
#include "widgets/tapheadlabel.h"
#include "widgets/tovalbutton.h"

#include <QCloseEvent>

TFormInfo::TFormInfo(const InfoCredits &credits, QWidget *parent) : TForm(QStringLiteral("FormInfo"), parent)
{
    setWindowTitle(QStringLiteral("  Info zum Programm Zerlix"));

    buildIntroductionPanel();
    buildStepsPanel();
    buildFooter();
    nameTexts();
    FormCreate(credits);
    installButtonShortcuts(this, {{m_closeButton, QKeySequence(QStringLiteral("Esc"))}});
    // Screen readers say it with the window's title: the button takes no focus, so it is never read.
    setAccessibleDescription(QStringLiteral("Fenster schließen mit Esc"));
}

void TFormInfo::FormCreate(const InfoCredits &credits)
{
    m_authorLine->setText(credits.author);
    m_schoolLine->setText(credits.school);
    m_contactLine->setText(credits.contact);

    const QColor lightBlue = colorFromBgr(Bgr::lightBlue);
    const QColor navy = colorFromBgr(Bgr::clNavy);
    m_authorLine->setGeometry(1, 1, 719, 14);
    m_authorLine->setStartColor(lightBlue);
    m_authorLine->setEndColor(navy);
    m_schoolLine->setGeometry(1, 15, 719, 14);
    m_schoolLine->setStartColor(colorFromBgr(Bgr::clWhite));
    m_schoolLine->setEndColor(lightBlue);
    // 198 plus half of 325 is 360.5, the middle of the 721-pixel footer, so this strip lies
    // centred over the author line.
    m_contactLine->setGeometry(198, 1, 325, 14);
    m_contactLine->setStartColor(lightBlue);
    m_contactLine->setEndColor(navy);
}

void TFormInfo::OvalButtonFertigClick()
{
    close();
}

void TFormInfo::closeEvent(QCloseEvent *event)
{
    hide();
    // An ignored close event makes Qt drop the close, so the window can be shown again.
    event->ignore();
}
