/*
 * Builds the square and its two marks as children of one panel, so the marks' positions count from
 * the panel's corner and they move with it.
 */
#include "checkmarks.h"

#include "layoutcolors.h"
#include "timage.h"
#include "tpanel.h"

namespace {
TImage *mark(TPanel *panel, const QString &name, QPoint position, const QString &picture,
             const QString &meaning)
{
    auto *image = new TImage(panel);
    image->setObjectName(name);
    image->move(position);
    image->setPicture(picture);
    image->setAccessibleName(meaning);
    // Hidden explicitly, so showing the panel later does not reveal the mark.
    image->hide();
    return image;
}
} // namespace

CheckMarks createCheckMarks(QWidget *parent, const QRect &geometry, const QString &panelName,
                            const QString &wrongName, const QString &rightName)
{
    auto *panel = new TPanel(parent);
    panel->setObjectName(panelName);
    panel->setGeometry(geometry);
    panel->setBevels(Bevel::None, Bevel::Lowered);
    panel->setColor(colorFromBgr(Bgr::panel));
    // The order must match the fields of CheckMarks: wrong and right share a type, so swapping
    // them would still compile.
    return {panel,
            mark(panel, wrongName, {1, 1}, QStringLiteral(":/pictures/mark_f.svg"), QStringLiteral("falsch")),
            mark(panel, rightName, {2, 2}, QStringLiteral(":/pictures/tick.svg"), QStringLiteral("richtig"))};
}
