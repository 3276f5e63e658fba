/*
 * Sets up a window of fixed size and centres it the first time it is shown.
 */
#include "formwindow.h"

#include "fonts.h"
#include "layoutcolors.h"
#include "svgpictures.h"

#include <QScreen>

namespace {
constexpr Qt::WindowFlags kFormWindowFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                             Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                             Qt::WindowCloseButtonHint;
} // namespace

TForm::TForm(const QString &name, QWidget *parent) : QWidget(parent, kFormWindowFlags)
{
    setObjectName(name);
    setFixedSize(736, 573);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colorFromBgr(Bgr::panel));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(uiFont(11));
    setWindowIcon(svgIcon(QStringLiteral(":/pictures/icon.svg")));
}

void TForm::setVisible(bool visible)
{
    // Centres only once, and before the window appears, so hiding and showing it again keeps the
    // place the user moved it to.
    if (visible && !m_placed) {
        m_placed = true;
        centreOnScreen(this);
    }
    QWidget::setVisible(visible);
}

void centreOnScreen(QWidget *window)
{
    const QRect available = window->screen()->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(available.center());
    // On an area 1000 wide starting at 0, a frame 1200 wide would centre at -100; the maximum
    // brings its left edge back to 0.
    window->move(qMax(frame.left(), available.left()), qMax(frame.top(), available.top()));
}
