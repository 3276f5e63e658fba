#include "stacking.h"

#include <QWidget>

namespace {
const char *const kSurfaceProperty = "zerlixSurfaceControl";

bool isSurface(const QObject *object)
{
    return object->property(kSurfaceProperty).toBool();
}
} // namespace

void placeOnTop(QWidget *control, Layer layer)
{
    control->setProperty(kSurfaceProperty, layer == Layer::Surface);
    bringToFront(control);
}

void bringToFront(QWidget *control)
{
    if (!isSurface(control) || !control->parentWidget()) {
        control->raise();
        return;
    }
    // children() lists siblings from the bottom of the stack to the top.
    for (QObject *sibling : control->parentWidget()->children()) {
        auto *widget = qobject_cast<QWidget *>(sibling);
        if (widget && widget != control && !widget->isWindow() && !isSurface(widget)) {
            control->stackUnder(widget);
            return;
        }
    }
    control->raise();
}
