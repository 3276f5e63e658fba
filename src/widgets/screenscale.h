#pragma once

#include <QMargins>
#include <QSize>

// The scale a window of the designed size is shown at so that, with its frame, it lies wholly on the
// screen's available area (both in the screen's device pixels). The desktop's own scale where that
// fits; otherwise the largest quarter step below it that fits, down to 1; only where even 1 does not
// fit, the largest scale below 1 that does (in hundredths).
qreal chooseWindowScale(qreal desktopScale, QSize designed, QMargins frame, QSize available);
