#pragma once

// Where no window manager runs (an X session for a kiosk, the browser), nobody hands the keyboard on
// when a window closes or opens, and without an active window Qt's shortcuts (Alt+1, F1, Escape) do
// nothing (in the browser no key at all reaches the program). There the program activates its windows
// itself: a window when it is first shown, and, when the active window (a message box, the info
// window) is hidden, the window that opened it. With a window manager, on Wayland and under Windows
// this changes nothing. Call once, after the QApplication is made.
void keepWindowsActiveWithoutWindowManager();
