#include "clickable.h"

#include <QApplication>
#include <QWidget>

bool canBeClicked(const QWidget *control)
{
    if (!control->isVisible() || !control->isEnabled())
        return false;
    const QWidget *window = control->window();
    // A modal box takes every click of the windows behind it.
    if (const QWidget *modal = QApplication::activeModalWidget(); modal && modal != window)
        return false;
    return window->childAt(control->mapTo(window, control->rect().center())) == control;
}
