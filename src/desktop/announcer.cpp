#include "announcer.h"

#include <QApplication>
#include <QTimer>

namespace {
// Enough for a screen reader that lags several checks behind a fast pupil.
constexpr int kCarriers = 8;

// An invisible layer of the window that holds the carriers, so that speaking changes nothing among the
// window's own controls.
class Announcer : public QWidget
{
    Q_OBJECT

  public:
    explicit Announcer(QWidget *window) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        for (int i = 0; i < kCarriers; ++i)
            m_carriers << new Announcement(this);
        m_nextTurn.setSingleShot(true);
        m_nextTurn.setInterval(0);
        connect(&m_nextTurn, &QTimer::timeout, this, &Announcer::speak);
        // A step that moves the focus is spoken before the control that takes it: a screen reader
        // speaks both in the order it learns of them, and the step's result comes first.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now && !m_pending.isEmpty())
                speak();
        });
        show();
    }

    void add(const QString &text)
    {
        m_pending << text;
        m_nextTurn.start();
    }

  private:
    void speak()
    {
        m_nextTurn.stop();
        m_carriers[m_current]->hide();
        m_current = (m_current + 1) % kCarriers;
        Announcement *carrier = m_carriers[m_current];
        carrier->setAccessibleName(m_pending.join(QStringLiteral(". ")));
        m_pending.clear();
        carrier->show();
    }

    QList<Announcement *> m_carriers;
    int m_current = 0;
    QStringList m_pending;
    QTimer m_nextTurn;
};
} // namespace

Announcement::Announcement(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void announce(QWidget *window, const QString &text)
{
    auto *announcer = window->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer)
        announcer = new Announcer(window);
    announcer->add(text);
}

#include "announcer.moc"
