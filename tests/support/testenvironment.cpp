/*
 * Builds an environment whose callbacks record each request in a shared log and take their answers
 * from it. The callbacks share ownership of the log, so it outlives the caller's pointer.
 */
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
            // The bound is logged before this choice, so scripted draws show up in randomBounds
            // too.
            if (!log->scriptedRandom.isEmpty())
                return log->scriptedRandom.takeFirst();
            return int(log->generator.bounded(n));
        },
        [log](int milliseconds) { log->pauses << milliseconds; },
        [log](QWidget *, const QString &caption, const QString &text, MessageIcon icon,
              const std::function<void()> &closed) {
            log->messages << EnvironmentLog::Message{caption, text, icon};
            // A box without a callback gets an empty one, so every entry in openBoxes can be
            // called.
            if (log->keepBoxesOpen)
                log->openBoxes << (closed ? closed : [] {});
            else if (closed)
                closed();
        },
        [log](QWidget *, const QString &, const QString &, const std::function<void(bool)> &answered) {
            ++log->questions;
            answered(log->answerYes);
        },
    };
}
