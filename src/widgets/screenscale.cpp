/*
 * Picks a window scale by trying the desktop's, then quarter steps, then a computed one below 1.
 */
#include "screenscale.h"

#include <QtMath>
#include <algorithm>

namespace {
bool fits(qreal scale, QSize designed, QMargins frame, QSize available)
{
    return qCeil(designed.width() * scale) + frame.left() + frame.right() <= available.width() &&
           qCeil(designed.height() * scale) + frame.top() + frame.bottom() <= available.height();
}
} // namespace

qreal chooseWindowScale(qreal desktopScale, QSize designed, QMargins frame, QSize available)
{
    if (fits(desktopScale, designed, frame, available))
        return desktopScale;
    // Quarter steps keep every text of the layout inside its box.
    for (qreal scale = qFloor(desktopScale * 4) / 4.0; scale >= 1; scale -= 0.25) {
        // From 1.6 this tries 1.5, 1.25 and 1; a start equal to the desktop scale has already
        // failed.
        if (scale < desktopScale && fits(scale, designed, frame, available))
            return scale;
    }
    const qreal across = qreal(available.width() - frame.left() - frame.right()) / designed.width();
    const qreal down = qreal(available.height() - frame.top() - frame.bottom()) / designed.height();
    // Rounding down keeps the window inside: 700 pixels for 736 gives 0.951, so 0.95.
    const qreal largest = qFloor(std::min({across, down, qMin(desktopScale, 1.0)}) * 100) / 100.0;
    // Keeps the scale positive even when the frame alone fills the area.
    return std::max(largest, 0.01);
}
