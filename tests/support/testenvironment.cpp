#include "support/testenvironment.h"

QStringList EnvironmentLog::messageTexts() const
{
    QStringList texts;
    for (const Message &m : messages)
        texts << m.text;
    return texts;
}

Environment testEnvironment(const std::shared_ptr<EnvironmentLog> &log)
{
    return Environment{
        [log](int n) {
            log->randomBounds << n;
            if (!log->scriptedRandom.isEmpty())
                return log->scriptedRandom.takeFirst();
            return int(log->generator.bounded(n));
        },
        [log](int milliseconds) { log->pauses << milliseconds; },
        [log](QWidget *, const QString &caption, const QString &text, MessageIcon icon) {
            log->messages << EnvironmentLog::Message{caption, text, icon};
        },
        [log](QWidget *, const QString &, const QString &) {
            ++log->questions;
            return log->answerYes;
        },
    };
}
