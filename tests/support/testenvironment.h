#pragma once

#include "desktop/environment.h"

#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <memory>

// What the window asked of its environment during a test.
struct EnvironmentLog
{
    struct Message
    {
        QString caption;
        QString text;
        MessageIcon icon;
    };
    QList<Message> messages;
    QList<int> pauses;
    int questions = 0;
    // The answer to the close question.
    bool answerYes = false;
    // Message boxes stay open until the test closes them by calling what waits for them here.
    bool keepBoxesOpen = false;
    QList<std::function<void()>> openBoxes;
    // Values the random source hands out first, before it falls back to the seeded generator.
    QList<int> scriptedRandom;
    QList<int> randomBounds;
    QRandomGenerator generator{20261216};

    QStringList messageTexts() const;
};

// An environment whose random source is seeded, whose pauses return at once and whose modal boxes
// are only recorded and closed at once (unless the log keeps them open).
Environment testEnvironment(const std::shared_ptr<EnvironmentLog> &log);
