/*
 * True only if the control itself, not a child or cover, lies at its centre.
 */
#include "clickable.h"

#include <QWidget>

bool canBeClicked(const QWidget *control)
{
    if (!control->isVisible() || !control->isEnabled())
        return false;
    const QWidget *window = control->window();
    return window->childAt(control->mapTo(window, control->rect().center())) == control;
}
