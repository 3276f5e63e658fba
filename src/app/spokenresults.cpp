#include "spokenresults.h"

#include "widgets/announcer.h"

#include <QEvent>
#include <QWidget>

namespace {
struct Result
{
    const char *control;
    // What the control's showing means, said as the pupil should hear it; %1 is the number that the
    // control's caption ("12 =") shows.
    const char *meaning;
};

const Result kResults[] = {
    {"Ifalsch", "Zeile falsch"},
    {"Irichtig", "Zeile richtig"},
    {"ITabFalsch", "Primfaktordarstellung falsch"},
    {"ITabRichtig", "Primfaktordarstellung richtig"},
    {"Panel3", "Ergebnis richtig"},
    {"LTab1", "Primfaktoren von %1 in der Tabelle"},
    {"LTab2", "Primfaktoren von %1 in der Tabelle"},
};

QString meaningOf(const Result &result, const QWidget *control)
{
    const QString meaning = QString::fromUtf8(result.meaning);
    if (!meaning.contains(QLatin1String("%1")))
        return meaning;
    return meaning.arg(control->property("text").toString().remove(u'=').trimmed());
}

class ResultSpeaker : public QObject
{
  public:
    ResultSpeaker(QWidget *window, const Result &result) : QObject(window), m_window(window), m_result(result)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the program's own showing of the control counts, not its coming back into view with
        // a panel that opens again.
        auto *control = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::ShowToParent && control->isVisible())
            announce(m_window, meaningOf(m_result, control));
        return false;
    }

  private:
    QWidget *m_window;
    const Result &m_result;
};
} // namespace

void installSpokenResults(QWidget *mainWindow)
{
    for (const Result &result : kResults) {
        auto *control = mainWindow->findChild<QWidget *>(QString::fromLatin1(result.control));
        if (!control) {
            qWarning("installSpokenResults: no control named %s", result.control);
            continue;
        }
        control->installEventFilter(new ResultSpeaker(mainWindow, result));
    }
}
