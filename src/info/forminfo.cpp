#include "info/forminfo.h"

#include "app/displaytexts.h"
#include "app/unscramble.h"
#include "widgets/delphicolor.h"
#include "widgets/fonts.h"
#include "widgets/formwindow.h"
#include "widgets/tapheadlabel.h"

#include <QCloseEvent>

TFormInfo::TFormInfo(QWidget *parent) : QWidget(parent, kFormWindowFlags)
{
    setUpFormWindow(this, QStringLiteral("FormInfo"));
    setWindowTitle(QStringLiteral("  Info zum Programm Zerlix"));

    buildIntroductionPanel();
    buildStepsPanel();
    buildFooter();
    FormCreate();
}

void TFormInfo::FormCreate()
{
    const auto credit = [](std::string_view stored) {
        return QString::fromStdString(Entschluesseln(stored, DisplayTexts::kTextKey));
    };
    APHeadLabel3->setText(credit(DisplayTexts::kStoredAuthorCredit));
    APHeadLabel4->setText(credit(DisplayTexts::kStoredSchoolCredit));
    APHeadLabel5->setText(credit(DisplayTexts::kStoredContactCredit));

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

void TFormInfo::setVisible(bool visible)
{
    // Placed before the window system has the window, so that the position is the frame's.
    if (visible && !m_centred) {
        m_centred = true;
        centreOnScreen(this);
    }
    QWidget::setVisible(visible);
}
