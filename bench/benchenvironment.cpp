/*
 * Builds an Environment whose callbacks run without a person, and whose random draws repeat
 * exactly for the same arguments.
 */
#include "benchenvironment.h"

#include <QRandomGenerator>
#include <memory>

Environment benchEnvironment(QList<int> scriptedRandom, quint32 seed)
{
    struct Source
    {
        QList<int> scripted;
        QRandomGenerator generator;
    };
    // Held by shared_ptr so that copies of the callback go on with one sequence instead of each
    // replaying the script from its start.
    auto source = std::make_shared<Source>(Source{std::move(scriptedRandom), QRandomGenerator(seed)});
    return Environment{
        [source](int n) {
            return source->scripted.isEmpty() ? int(source->generator.bounded(n))
                                              : source->scripted.takeFirst();
        },
        [](int) {},
        [](QWidget *, const QString &caption, const QString &text, MessageIcon,
           const std::function<void()> &) {
            qFatal("unexpected message %s: %s", qPrintable(caption), qPrintable(text));
        },
        [](QWidget *, const QString &, const QString &, const std::function<void(bool)> &answered) {
            answered(true);
        },
    };
}
