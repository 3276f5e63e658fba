#pragma once

#include <Qt>

class QString;
class QWidget;

// The program's windows: fixed size, title bar with system menu, minimise, maximise and close.
constexpr Qt::WindowFlags kFormWindowFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                             Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                             Qt::WindowCloseButtonHint;

// Gives a window its layout name, the designed client size, the panel colour, the program's font and
// icon; the window is centred on its screen when it is first shown and reopens wherever it was left.
void setUpFormWindow(QWidget *window, const QString &name);
// Moves a top-level window, frame included, to the centre of its screen's available area.
void centreOnScreen(QWidget *window);
