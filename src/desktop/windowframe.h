#pragma once

#include <QMargins>

// The widths of the frame the window manager puts around a fixed-size top-level window, title bar
// included, in device pixels. On X11 the window manager is asked once, before any window of the
// program is shown; elsewhere, or where it cannot tell, the frame is taken as empty.
QMargins windowFrameExtents();
