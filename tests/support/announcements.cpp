/*
 * An event filter on the application sees each widget's Show event and appends the accessible name
 * of those with the Notification role to one shared list.
 */
#include "support/announcements.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

namespace {
class ShownNotifications : public QObject
{
  public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(watched);
            if (iface && iface->role() == QAccessible::Notification)
                announcements() << iface->text(QAccessible::Name);
        }
        // False lets the event travel on, so recording leaves the widgets' behaviour unchanged.
        return false;
    }
};
} // namespace

void recordAnnouncements()
{
    qApp->installEventFilter(new ShownNotifications(qApp));
}

QStringList &announcements()
{
    static QStringList said;
    return said;
}
