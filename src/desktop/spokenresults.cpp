#include "spokenresults.h"

#include "announcer.h"

#include <QEvent>
#include <QWidget>

namespace {
QString meaningOf(const SpokenResult &result)
{
    if (!result.meaning.contains(QLatin1String("%1")))
        return result.meaning;
    return result.meaning.arg(result.control->property("text").toString().remove(u'=').trimmed());
}

class ResultSpeaker : public QObject
{
  public:
    ResultSpeaker(QWidget *window, SpokenResult result) : QObject(window), m_window(window), m_result(result)
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only the program's own showing of the control counts, not its coming back into view with
        // a panel that opens again.
        if (event->type() == QEvent::ShowToParent && m_result.control->isVisible())
            announce(m_window, meaningOf(m_result));
        return false;
    }

  private:
    QWidget *m_window;
    SpokenResult m_result;
};
} // namespace

void installSpokenResults(QWidget *window, const QList<SpokenResult> &results)
{
    for (const SpokenResult &result : results)
        result.control->installEventFilter(new ResultSpeaker(window, result));
}
