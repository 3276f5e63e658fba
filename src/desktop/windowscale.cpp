#include "windowscale.h"

#include "widgets/screenscale.h"
#include "windowframe.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>

void scaleWindowsToFitScreen(QSize designed)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const qreal desktopScale = screen->devicePixelRatio();
    const QSize available = (QSizeF(screen->availableGeometry().size()) * desktopScale).toSize();
    const qreal scale = chooseWindowScale(desktopScale, designed, windowFrameExtents(), available);
    if (qFuzzyCompare(scale, desktopScale))
        return;
    // Qt offers no public way to scale an application's windows once it runs. Its global factor
    // multiplies the screen's own scale, so it changes by the ratio of the two.
    const qreal globalFactor = QHighDpiScaling::factor(static_cast<const QScreen *>(nullptr));
    QHighDpiScaling::setGlobalFactor(globalFactor * scale / desktopScale);
}
