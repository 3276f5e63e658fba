/*
 * Centres the frame's rectangle, then moves the window to that rectangle's top-left corner.
 */
#include "windowplacement.h"

#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget *window)
{
    QRect frame = window->frameGeometry();
    frame.moveCenter(window->screen()->availableGeometry().center());
    window->move(frame.topLeft());
}
