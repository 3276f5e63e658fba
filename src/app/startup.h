#pragma once

#include "desktop/environment.h"

#include <memory>

class TForm1;

// Everything the program does before its event loop runs: names the application for docks, loads the bundled
// font, installs the German texts of Qt's own dialogs, the screen-reader support and the activation of
// windows where no window manager does it, chooses the scale at which the windows fit the screen and the look
// the teacher or the desktop asks for, and makes and shows the main window. Needs the QApplication; call it
// once per process.
std::unique_ptr<TForm1> startZerlix(Environment environment);
