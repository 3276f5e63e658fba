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
    installButtonShortcuts(this, {{m_OvalButtonFertig, QKeySequence(QStringLiteral("Esc"))}});
}

void TFormInfo::FormCreate(const InfoCredits &credits)
{
    m_APHeadLabel3->setText(credits.author);
    m_APHeadLabel4->setText(credits.school);
    m_APHeadLabel5->setText(credits.contact);

    const QColor lightBlue = colorFromBgr(Bgr::lightBlue);
    const QColor navy = colorFromBgr(Bgr::clNavy);
    m_APHeadLabel3->setGeometry(1, 1, 719, 14);
    m_APHeadLabel3->setStartColor(lightBlue);
    m_APHeadLabel3->setEndColor(navy);
    m_APHeadLabel4->setGeometry(1, 15, 719, 14);
    m_APHeadLabel4->setStartColor(colorFromBgr(Bgr::clWhite));
    m_APHeadLabel4->setEndColor(lightBlue);
    m_APHeadLabel5->setGeometry(198, 1, 325, 14);
    m_APHeadLabel5->setStartColor(lightBlue);
    m_APHeadLabel5->setEndColor(navy);
}

void TFormInfo::OvalButtonFertigClick()
{
    close();
}

void TFormInfo::closeEvent(QCloseEvent *event)
{
    hide();
    event->ignore();
}
