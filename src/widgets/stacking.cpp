#include "stacking.h"

#include <QVarLengthArray>
#include <QWidget>

namespace {
// The layer is kept per class rather than per control: telling a sibling's layer then takes a few
// pointer comparisons, which matters because placing a control looks at all its siblings beneath.
QVarLengthArray<const QMetaObject *, 8> &surfaceClasses()
{
    static QVarLengthArray<const QMetaObject *, 8> classes;
    return classes;
}

bool isSurface(const QObject *object)
{
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (surfaceClasses().contains(meta))
            return true;
    }
    return false;
}
} // namespace

void placeOnTop(QWidget *control, Layer layer)
{
    // Inside the constructor this is the class whose constructor is running.
    const QMetaObject *meta = control->metaObject();
    if (layer == Layer::Surface && !surfaceClasses().contains(meta))
        surfaceClasses().append(meta);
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
        if (sibling == control || !sibling->isWidgetType())
            continue;
        auto *widget = static_cast<QWidget *>(sibling);
        if (!widget->isWindow() && !isSurface(widget)) {
            control->stackUnder(widget);
            return;
        }
    }
    control->raise();
}
