#pragma once

#include <QSize>

// Shows every window of the program at the scale chooseWindowScale gives for a window of the designed
// size on the primary screen, so that the windows lie wholly on it, title bar included. Call once,
// before any window exists.
void scaleWindowsToFitScreen(QSize designed);
