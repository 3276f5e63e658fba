/*
 * Builds a gate from three shapes that are children of the board and placed relative to the gate's
 * top left corner; TTor itself only keeps pointers to them.
 */
#include "slalom/ttor.h"

#include "widgets/layoutcolors.h"
#include "widgets/tshape.h"

namespace {
TShape *gateShape(QWidget *board, QRect geometry, std::uint32_t pen, std::uint32_t brush)
{
    auto *shape = new TShape(board);
    shape->setGeometry(geometry);
    shape->setPenColor(colorFromBgr(pen));
    shape->setBrushColor(colorFromBgr(brush));
    return shape;
}
} // namespace

// The banner is created last and therefore covers the posts where they overlap.
TTor::TTor(QWidget *board, int x, int y, bool red)
    : StangeLinks(gateShape(board, {x + 2, y, 4, 49}, Bgr::clBlack, red ? Bgr::clRed : Bgr::clBlue)),
      StangeRechts(gateShape(board, {x + 26, y, 4, 49}, Bgr::clBlack, red ? Bgr::clRed : Bgr::clBlue)),
      Fahne(gateShape(board, {x, y + 6, 32, 18}, Bgr::clGray, red ? Bgr::clRed : Bgr::clNavy))
{
}
