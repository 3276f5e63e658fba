/*
 * Decides between the designed and the high-contrast look, at start and after each theme change.
 * The environment variable is asked first, then the desktop, and the program's option counts only
 * where the desktop names no colours.
 */
#include "contrastsetting.h"

#include "desktopcontrast.h"

#include <QApplication>
#include <QTimer>

namespace {
// Chooses the look anew once after the platform's reports of a changed theme, which come to every
// window at once.
class ContrastFollower : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The first report queues one update for the next turn of the event loop; those arriving
        // before it runs are dropped.
        if (event->type() == QEvent::ThemeChange && !m_pending) {
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                look::setHighContrast(requestedContrast(QCoreApplication::arguments()));
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool m_pending = false;
};
} // namespace

std::optional<ContrastColors> requestedContrast(const QStringList &arguments)
{
    const QByteArray chosen = qgetenv(kHighContrastVariable);
    if (chosen == "0")
        return std::nullopt;
    std::optional<ContrastColors> desktop = desktopContrast();
    // Any value but "0" asks for high contrast; an empty one counts as unset.
    const bool teacherAsks = arguments.contains(QLatin1String(kHighContrastOption)) || !chosen.isEmpty();
    if (teacherAsks && !desktop)
        return builtInContrastColors(false);
    return desktop;
}

void followRequestedContrast()
{
    look::setHighContrast(requestedContrast(QCoreApplication::arguments()));
    qApp->installEventFilter(new ContrastFollower(qApp));
}
