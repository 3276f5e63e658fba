/*
 * Sends the mouse events to the QWindow of the control's top-level window, so Qt picks the widget
 * that receives them. grab() sets the point that later presses, moves and releases start from, so
 * it comes first.
 */
#include "support/mouse.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

void Mouse::grab(QWidget *control, Qt::MouseButton button)
{
    at = control->mapTo(control->window(), kGrip);
    press(control, button);
}

void Mouse::press(QWidget *control, Qt::MouseButton button) const
{
    QTest::mousePress(window(control), button, {}, at);
}

void Mouse::moveTo(QWidget *control, QPoint to)
{
    // Both points are in the parent's coordinates: from (70,45) to (150,110) shifts the pointer by
    // (80,65).
    moveBy(control, to - control->pos());
}

void Mouse::moveBy(QWidget *control, QPoint by)
{
    at += by;
    QTest::mouseMove(window(control), at);
}

void Mouse::release(QWidget *control, Qt::MouseButton button) const
{
    QTest::mouseRelease(window(control), button, {}, at);
}

QWindow *Mouse::window(QWidget *control)
{
    return control->window()->windowHandle();
}

void drag(QWidget *control, QPoint to, Qt::MouseButton button)
{
    Mouse mouse;
    mouse.grab(control, button);
    mouse.moveTo(control, to);
    mouse.release(control, button);
}
