#pragma once

#include "dialogs.h"
#include "widgets/randomsource.h"

#include <QString>
#include <functional>

class QWidget;

// Everything the program does that a test must replace: drawing random numbers, blocking the
// user-interface thread for a moment, and modal boxes (which return at once, see dialogs.h).
struct Environment
{
    RandomSource random;
    // Blocks the user-interface thread; the window takes no input meanwhile.
    std::function<void(int milliseconds)> pause;
    std::function<void(QWidget *parent, const QString &caption, const QString &text, MessageIcon icon,
                       std::function<void()> closed)>
        message;
    std::function<void(QWidget *parent, const QString &caption, const QString &text,
                       std::function<void(bool yes)> answered)>
        askYesNo;
};

// Random numbers seeded from the clock, a real sleep and real modal boxes.
Environment realEnvironment();
