#include "formwindow.h"

#include "widgets/fonts.h"
#include "widgets/layoutcolors.h"
#include "widgets/look.h"
#include "widgets/svgpictures.h"
#include "windowframe.h"

#include <QScreen>

namespace {
constexpr Qt::WindowFlags kFormWindowFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                             Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                             Qt::WindowCloseButtonHint;
} // namespace

TForm::TForm(const QString &name, QWidget *parent) : QWidget(parent, kFormWindowFlags)
{
    setObjectName(name);
    setFixedSize(kDesignedSize);
    applyColors();
    setAutoFillBackground(true);
    setFont(uiFont(11));
    setWindowIcon(svgIcon(QStringLiteral(":/pictures/icon.svg")));
}

void TForm::applyColors()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, look::surface(colorFromBgr(Bgr::panel)));
    setPalette(pal);
}

bool TForm::event(QEvent *event)
{
    if (event->type() == look::changeEvent())
        applyColors();
    return QWidget::event(event);
}

void TForm::setVisible(bool visible)
{
    if (visible && !m_placed) {
        m_placed = true;
        centreOnScreen(this);
    }
    QWidget::setVisible(visible);
}

void centreOnScreen(QWidget *window)
{
    // Worked out in device pixels, where the window manager draws the frame, so that rounding to the
    // window's own pixels at a fractional scale happens once.
    const qreal ratio = window->screen()->devicePixelRatio();
    const QRect available = window->screen()->availableGeometry();
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    QMarginsF frame = QMarginsF(inner.left() - outer.left(), inner.top() - outer.top(),
                                outer.right() - inner.right(), outer.bottom() - inner.bottom()) *
                      ratio;
    // Before a window is first shown the toolkit does not know its frame yet; the window manager has
    // told its widths.
    if (frame.isNull())
        frame = QMarginsF(windowFrameExtents());
    const QSizeF size = QSizeF(inner.size() * ratio).grownBy(frame);
    const QSizeF room = QSizeF(available.size()) * ratio;
    const QPointF offset((room.width() - size.width()) / 2, (room.height() - size.height()) / 2);
    window->move(available.left() + qMax(0, qRound(offset.x() / ratio)),
                 available.top() + qMax(0, qRound(offset.y() / ratio)));
}
