#pragma once

// Names the program and the desktop entry it is started from, so that a dock or task bar matches the
// running window to the entry's icon: on X11 the name is the window's class (WM_CLASS), which the
// entry's StartupWMClass repeats; on Wayland the entry's name is the window's app id.
void setApplicationIdentity();
