#include "formwindow.h"

#include "delphicolor.h"
#include "fonts.h"

#include <QIcon>
#include <QScreen>
#include <QWidget>

void setUpFormWindow(QWidget *window, const QString &name)
{
    window->setObjectName(name);
    window->setFixedSize(736, 573);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, colorFromBgr(Bgr::panel));
    window->setPalette(pal);
    window->setAutoFillBackground(true);
    window->setFont(uiFont(11));
    window->setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.svg")));
}

void centreOnScreen(QWidget *window)
{
    const QRect available = window->screen()->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(available.center());
    window->move(qMax(frame.left(), available.left()), qMax(frame.top(), available.top()));
}
