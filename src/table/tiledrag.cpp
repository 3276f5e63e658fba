#include "table/tiledrag.h"

#include "desktop/announcer.h"
#include "run/runmodel.h"
#include "table/tileorder.h"
#include "widgets/tpanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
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

QString ofNumber(int k)
{
    return k == 0 ? QStringLiteral("der ersten Zahl") : QStringLiteral("der zweiten Zahl");
}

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
        QString said = QStringLiteral("Primfaktor %1 %2 an Stelle %3 abgelegt, %4")
                           .arg(m_tiles[k][i]->text(), inRow(true))
                           .arg(*tiles.targetRowPlace(k, i) + 1)
                           .arg(column(k, i));
        if (int(tiles.targetRow(k).tiles().size()) == tiles.count(k))
            said += QStringLiteral(". Alle Primfaktoren %1 sind abgelegt").arg(ofNumber(k));
        say(said);
    }
}

QString TileDrag::column(int k, int i) const
{
    const TableTiles &tiles = m_run.tiles();
    const int other = 1 - k;
    const QRect tile = tiles.tile(k, i);
    int partner = -1;
    int widestOverlap = 0;
    for (int j = 0; j < tiles.count(other); ++j) {
        if (!tiles.inTargetRow(other, j))
            continue;
        const QRect candidate = tiles.tile(other, j);
        const int overlap =
            std::min(tile.right(), candidate.right()) - std::max(tile.left(), candidate.left()) + 1;
        if (overlap > widestOverlap) {
            partner = j;
            widestOverlap = overlap;
        }
    }
    // The first number's target row lies above the second's.
    if (partner < 0)
        return QStringLiteral("allein, kein Primfaktor %1 %2")
            .arg(ofNumber(other), k == 0 ? u"darunter" : u"darüber");
    return QStringLiteral("%1 Primfaktor %2 %3")
        .arg(k == 0 ? u"über" : u"unter", m_tiles[other][partner]->text(), ofNumber(other));
}

void TileDrag::sayNewColumn(int k, int i)
{
    if (m_run.tiles().tile(k, i).top() != targetRowTop(k))
        return;
    const QString now = column(k, i);
    if (now != std::exchange(m_saidColumn, now))
        say(now);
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
            m_saidColumn.clear();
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
    case Qt::Key_Right:
        if (!moveBy(k, i, {key.key() == Qt::Key_Left ? -step : step, 0}))
            return false;
        sayNewColumn(k, i);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up: {
        // Straight into the number's target row, or back to the height of its source row.
        const bool down = key.key() == Qt::Key_Down;
        const int top = m_run.tiles().tile(k, i).top();
        if (!moveBy(k, i, {0, (down ? targetRowTop(k) : sourceRowTop(k)) - top}))
            return false;
        // At the target row's height the column counts from now on.
        m_saidColumn = down ? column(k, i) : QString();
        say(down ? QStringLiteral("auf Höhe der unteren Reihe, ") + m_saidColumn
                 : QStringLiteral("auf Höhe der oberen Reihe"));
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
