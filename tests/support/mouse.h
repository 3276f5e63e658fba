#pragma once

#include <QPoint>
#include <Qt>

class QWidget;
class QWindow;

// The mouse as the system delivers it to a window: whatever lies under the pointer gets the press,
// and the pressed control keeps the mouse until its buttons are released. The pointer is kept in the
// window's coordinates.
struct Mouse
{
    // The point at which a control is grabbed, in its own coordinates.
    static constexpr QPoint kGrip{5, 7};

    // Points at the control's grip and presses the button there.
    void grab(QWidget *control, Qt::MouseButton button);
    void press(QWidget *control, Qt::MouseButton button) const;
    // Moves the pointer until the held control's top-left corner stands at `to` within its parent.
    void moveTo(QWidget *control, QPoint to);
    // Moves the pointer by the offset.
    void moveBy(QWidget *control, QPoint by);
    void release(QWidget *control, Qt::MouseButton button) const;
    static QWindow *window(QWidget *control);

    QPoint at;
};

// Drags a control with one button until its top-left corner stands at `to` within its parent.
void drag(QWidget *control, QPoint to, Qt::MouseButton button = Qt::LeftButton);
