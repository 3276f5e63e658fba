#include "formwindow.h"

#include "delphicolor.h"
#include "fonts.h"

#include <QEvent>
#include <QIcon>
#include <QScreen>
#include <QWidget>

namespace {
class CentreOnFirstShow : public QObject
{
  public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            centreOnScreen(static_cast<QWidget *>(watched));
            deleteLater();
            watched->removeEventFilter(this);
        }
        return false;
    }
};
} // namespace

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
    window->installEventFilter(new CentreOnFirstShow(window));
}

void centreOnScreen(QWidget *window)
{
    QRect frame = window->frameGeometry();
    frame.moveCenter(window->screen()->availableGeometry().center());
    window->move(frame.topLeft());
}
