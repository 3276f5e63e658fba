#include "stacking.h"

#include <QVarLengthArray>
#include <QWidget>

namespace {
// The layer is kept per class rather than per control, so telling a sibling's layer takes a few
// pointer comparisons.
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

// The first sibling at or after index i that belongs to a layer, passing over the control itself,
// windows and objects that are no widgets; the end of the list if there is none.
qsizetype nextLayered(const QObjectList &siblings, qsizetype i, const QWidget *control)
{
    for (; i < siblings.size(); ++i) {
        const QObject *sibling = siblings.at(i);
        if (sibling != control && sibling->isWidgetType() &&
            !static_cast<const QWidget *>(sibling)->isWindow())
            return i;
    }
    return i;
}

// The lowest windowed sibling of the control, or null. Since every surface control lies beneath every
// windowed one, the boundary between the layers is found by halving rather than by looking at each
// sibling, which matters for a panel holding hundreds of controls.
QWidget *lowestWindowedSibling(const QWidget *control)
{
    const QObjectList &siblings = control->parentWidget()->children();
    qsizetype low = 0;                // every layered sibling before low is a surface control
    qsizetype high = siblings.size(); // the first layered sibling from high on is windowed, if any
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        const qsizetype layered = nextLayered(siblings, middle, control);
        if (layered < high && isSurface(siblings.at(layered)))
            low = layered + 1;
        else
            high = middle;
    }
    const qsizetype lowest = nextLayered(siblings, low, control);
    return lowest < siblings.size() ? static_cast<QWidget *>(siblings.at(lowest)) : nullptr;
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
    QWidget *lowestWindowed =
        isSurface(control) && control->parentWidget() ? lowestWindowedSibling(control) : nullptr;
    if (lowestWindowed)
        control->stackUnder(lowestWindowed);
    else
        control->raise();
}
