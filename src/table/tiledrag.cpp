#include "table/tiledrag.h"

#include "desktop/announcer.h"
#include "run/runmodel.h"
#include "table/tileorder.h"
#include "widgets/tpanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <utility>

namespace {
// A held tile moves by the width of a digit per arrow key, or by one pixel with Shift.
constexpr int kKeyStep = 10;
constexpr int kFineKeyStep = 1;

// Where a tile stands, as a screen reader says it.
QString inRow(bool targetRow)
{
    return targetRow ? QStringLiteral("in der unteren Reihe") : QStringLiteral("in der oberen Reihe");
}
} // namespace

TileDrag::TileDrag(RunModel &run, const Tiles &tiles, QWidget *table)
    : QObject(table), m_run(run), m_tiles(tiles), m_table(table)
{
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < kMaxFaktoren; ++i) {
            TPanel *tile = m_tiles[k][i];
            connect(tile, &TPanel::mousePressed, this,
                    [this, k, i](Qt::MouseButton button, QPoint at) { NewMouseDown(k, i, button, at); });
            connect(tile, &TPanel::mouseMoved, this, [this, k, i](QPoint at) { NewMouseMove(k, i, at); });
            connect(tile, &TPanel::mouseReleased, this,
                    [this, k, i](Qt::MouseButton button, QPoint) { NewMouseUp(k, i, button); });
            connect(tile, &TPanel::keyPressed, this,
                    [this, k, i](QKeyEvent *key) { tileKeyPress(k, i, key); });
        }
    }
    // A tile picked up with the keyboard is put back when the focus leaves it before it is put down.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *) {
        const std::optional<TableTiles::Held> &held = m_run.tiles().held();
        if (old && held && old == m_tiles[held->k][held->index])
            cancel();
    });
}

bool TileDrag::holds(int k, int i) const
{
    const std::optional<TableTiles::Held> &held = m_run.tiles().held();
    return held && held->k == k && held->index == i;
}

void TileDrag::NewMouseDown(int k, int i, Qt::MouseButton button, QPoint at)
{
    if (m_byKeyboard)
        cancel();
    // A press of a second button while a tile is held is refused: it would start the drag twice.
    if (m_run.pickUpTile(k, i) == RunModel::Step::Refused)
        return;
    m_grab = at;
    m_button = button;
    m_byKeyboard = false;
}

void TileDrag::NewMouseMove(int k, int i, QPoint at)
{
    // The grabbed point stays under the pointer.
    moveBy(k, i, at - m_grab);
}

bool TileDrag::moveBy(int k, int i, QPoint delta)
{
    return holds(k, i) && m_run.moveTile(delta) == RunModel::Step::Taken;
}

void TileDrag::cancel()
{
    m_byKeyboard = false;
    m_run.putTileBack();
}

void TileDrag::NewMouseUp(int k, int i, Qt::MouseButton button)
{
    // Only the release of the button that started the drag, on the tile held, ends it.
    if (!holds(k, i) || button != m_button)
        return;
    const bool byKeyboard = std::exchange(m_byKeyboard, false);
    const TableTiles::Drop drop = m_run.dropTile();
    if (!byKeyboard)
        return;
    const TableTiles &tiles = m_run.tiles();
    if (drop == TableTiles::Drop::Returned) {
        say(QStringLiteral("Ablegen nicht möglich, zurück ") + inRow(tiles.inTargetRow(k, i)));
    } else if (drop == TableTiles::Drop::Placed) {
        say(QStringLiteral("Primfaktor %1 %2 an Stelle %3 abgelegt")
                .arg(m_tiles[k][i]->text(), inRow(true))
                .arg(*tiles.targetRowPlace(k, i) + 1));
    }
}

void TileDrag::tileKeyPress(int k, int i, QKeyEvent *key)
{
    if (takeKey(k, i, *key))
        key->accept();
}

bool TileDrag::takeKey(int k, int i, const QKeyEvent &key)
{
    if (!m_run.tilesCanMove())
        return false;
    const bool held = holds(k, i);
    const int step = key.modifiers() & Qt::ShiftModifier ? kFineKeyStep : kKeyStep;
    switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (held) {
            NewMouseUp(k, i, Qt::LeftButton);
        } else {
            const TPanel *tile = m_tiles[k][i];
            NewMouseDown(k, i, Qt::LeftButton, {tile->width() / 2, tile->height() / 2});
            m_byKeyboard = holds(k, i);
            if (m_byKeyboard)
                say(QStringLiteral("Primfaktor %1 aufgenommen").arg(tile->text()));
        }
        return true;
    case Qt::Key_Escape:
        cancel();
        if (!held)
            return false;
        say(QStringLiteral("zurück ") + inRow(m_run.tiles().inTargetRow(k, i)));
        return true;
    case Qt::Key_Left:
        return moveBy(k, i, {-step, 0});
    case Qt::Key_Right:
        return moveBy(k, i, {step, 0});
    case Qt::Key_Down:
    case Qt::Key_Up: {
        // Straight into the number's target row, or back to the height of its source row.
        const bool down = key.key() == Qt::Key_Down;
        const int top = m_run.tiles().tile(k, i).top();
        if (!moveBy(k, i, {0, (down ? targetRowTop(k) : sourceRowTop(k)) - top}))
            return false;
        say(QStringLiteral("auf Höhe der %1 Reihe")
                .arg(down ? QStringLiteral("unteren") : QStringLiteral("oberen")));
        return true;
    }
    default:
        return false;
    }
}

void TileDrag::say(const QString &text) const
{
    announce(m_table->window(), text);
}
