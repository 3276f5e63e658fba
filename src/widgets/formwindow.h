#pragma once

#include <Qt>

class QString;
class QWidget;

// The program's windows: fixed size, title bar with system menu, minimise, maximise and close.
constexpr Qt::WindowFlags kFormWindowFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                             Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                             Qt::WindowCloseButtonHint;

// Gives a window its layout name, the designed client size, the panel colour, the program's font and icon.
void setUpFormWindow(QWidget *window, const QString &name);
// Moves a top-level window, frame included, to the centre of its screen's available area. A window
// larger than that area (large text settings scale it up) keeps its title bar and top-left corner on it.
void centreOnScreen(QWidget *window);
