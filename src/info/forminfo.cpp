#include "info/forminfo.h"

#include "widgets/delphicolor.h"
#include "widgets/fonts.h"
#include "widgets/formwindow.h"
#include "widgets/tapheadlabel.h"

#include <QCloseEvent>

TFormInfo::TFormInfo(const InfoCredits &credits, QWidget *parent) : TForm(QStringLiteral("FormInfo"), parent)
{
    setWindowTitle(QStringLiteral("  Info zum Programm Zerlix"));

    buildIntroductionPanel();
    buildStepsPanel();
    buildFooter();
    FormCreate(credits);
}

void TFormInfo::FormCreate(const InfoCredits &credits)
{
    APHeadLabel3->setText(credits.author);
    APHeadLabel4->setText(credits.school);
    APHeadLabel5->setText(credits.contact);

    const QColor lightBlue = colorFromBgr(Bgr::lightBlue);
    const QColor navy = colorFromBgr(Bgr::clNavy);
    APHeadLabel3->setGeometry(1, 1, 719, 14);
    APHeadLabel3->setStartColor(lightBlue);
    APHeadLabel3->setEndColor(navy);
    APHeadLabel4->setGeometry(1, 15, 719, 14);
    APHeadLabel4->setStartColor(colorFromBgr(Bgr::clWhite));
    APHeadLabel4->setEndColor(lightBlue);
    APHeadLabel5->setGeometry(198, 1, 325, 14);
    APHeadLabel5->setStartColor(lightBlue);
    APHeadLabel5->setEndColor(navy);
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
