#include "info/forminfo.h"

#include "widgets/delphicolor.h"
#include "widgets/fonts.h"
#include "widgets/windowplacement.h"

#include <QCloseEvent>

TFormInfo::TFormInfo(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("FormInfo"));
    setWindowTitle(QStringLiteral("  Info zum Programm Zerlix"));
    setFixedSize(736, 573);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colorFromBgr(Bgr::panel));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(uiFont(11));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.svg")));
}

void TFormInfo::closeEvent(QCloseEvent *event)
{
    hide();
    event->ignore();
}

void TFormInfo::showEvent(QShowEvent *event)
{
    if (!m_centred) {
        m_centred = true;
        centreOnScreen(this);
    }
    QWidget::showEvent(event);
}
