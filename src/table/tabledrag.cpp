/*
 * Moves prime factor tiles by mouse or by keys through one drag path. A press records the grip
 * point, the tile's old position and the button; moves shift the tile; the release offers it to
 * its number's target row, which takes it or has it sent back. Key presses call the same handlers
 * with computed pointer positions, so both ways obey the same rules. The m_Drag fields describe
 * the single drag under way, and cancelDrag ends it without trying the target row.
 */
#include "table/primefactortable.h"

#include "desktop/announcer.h"
#include "desktop/environment.h"
#include "run/runmodel.h"
#include "table/tileorder.h"
#include "widgets/timage.h"
#include "widgets/tmemo.h"
#include "widgets/tshape.h"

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

const QString kUnknownTileCaption = QStringLiteral("Fehler!!!");
const QString kUnknownTileText = QStringLiteral("Primfaktor-Panel konnte nicht zugeordnet werden!");
} // namespace

std::optional<PrimeFactorTable::TilePlace> PrimeFactorTable::findTile(const QObject *sender) const
{
    for (int i = 0; i < kMaxFaktoren; ++i) {
        for (int k = 0; k < 2; ++k) {
            if (m_PFaktor[k][i] == sender)
                return TilePlace{k, i};
        }
    }
    return std::nullopt;
}

TShape *PrimeFactorTable::targetFrame(int k) const
{
    return k == 0 ? m_STab1 : m_Stab2;
}

void PrimeFactorTable::NewMouseDown(QObject *Sender, Qt::MouseButton Button, int X, int Y)
{
    // A tile held by keyboard is put back first; otherwise its m_DragButton would make the check
    // below refuse this press.
    if (m_DragByKeyboard)
        cancelDrag();
    auto *tile = qobject_cast<TPanel *>(Sender);
    // A press of a second button while a tile is held would start the same tile's drag twice.
    if (!m_run.tilesCanMove() || !tile || m_DragButton != Qt::NoButton)
        return;
    const std::optional<TilePlace> place = findTile(Sender);
    if (!place) {
        m_environment.message(window(), kUnknownTileCaption, kUnknownTileText, MessageIcon::None);
        return;
    }
    m_IPfeil->hide();
    m_Memo1->hide();
    targetFrame(place->k)->show();
    // The grip point lies within the tile, while the old position is where a refused or cancelled
    // drag returns it, be that the source or the target row.
    m_DragX = X;
    m_DragY = Y;
    m_DragTop = tile->y();
    m_DragLeft = tile->x();
    m_DragButton = Button;
    m_DragTile = tile;
    tile->onMouseMove = [this](TPanel *sender, int x, int y) { NewMouseMove(sender, x, y); };
}

void PrimeFactorTable::NewMouseMove(QObject *Sender, int X, int Y)
{
    auto *tile = qobject_cast<TPanel *>(Sender);
    if (!m_run.tilesCanMove() || !tile)
        return;
    // X and Y count from the tile's own corner, which moves along. Gripped at 5 with the pointer
    // now at 8, the tile goes 3 right, and the pointer is at 5 again.
    tile->move(tile->x() + X - m_DragX, tile->y() + Y - m_DragY);
}

void PrimeFactorTable::NewMouseMoveNix(QObject *, int, int) {}

void PrimeFactorTable::releaseTile(TPanel *tile)
{
    // The empty handler replaces the dragging one, so later mouse moves leave the tile where it
    // rests.
    tile->onMouseMove = [this](TPanel *sender, int x, int y) { NewMouseMoveNix(sender, x, y); };
}

void PrimeFactorTable::cancelDrag()
{
    if (!m_DragTile)
        return;
    // Clearing the held tile first makes a second call return early, so it cannot move the tile
    // again.
    TPanel *tile = std::exchange(m_DragTile, nullptr);
    m_DragButton = Qt::NoButton;
    m_DragByKeyboard = false;
    releaseTile(tile);
    tile->move(m_DragLeft, m_DragTop);
    if (const std::optional<TilePlace> place = findTile(tile)) {
        targetFrame(place->k)->hide();
        nameTile(place->k, place->i);
    }
}

void PrimeFactorTable::NewMouseUp(QObject *Sender, Qt::MouseButton Button, int, int)
{
    auto *tile = qobject_cast<TPanel *>(Sender);
    // Only the release of the button that started the drag, on the tile held, ends it.
    if (!tile || Button != m_DragButton || tile != m_DragTile)
        return;
    // The drag state is cleared before the check of tilesCanMove, so even a release that comes too
    // late leaves no drag pending.
    m_DragButton = Qt::NoButton;
    m_DragTile = nullptr;
    const bool byKeyboard = std::exchange(m_DragByKeyboard, false);
    if (!m_run.tilesCanMove())
        return;
    releaseTile(tile);
    const std::optional<TilePlace> place = findTile(Sender);
    if (!place) {
        m_environment.message(window(), kUnknownTileCaption, kUnknownTileText, MessageIcon::None);
        return;
    }
    const int k = place->k;
    targetFrame(k)->hide();

    // The target row judges the tile by where it was dropped and hands back a new row or nothing;
    // the stored row stays as it was until a drop is accepted.
    const std::optional<TargetRow> placed = m_ZielFolge[k].place(k, place->i, tile->geometry());
    if (!placed) {
        tile->move(m_DragLeft, m_DragTop);
        tileCameToRest(k, place->i, Drop::Refused, byKeyboard);
        return;
    }
    m_ZielFolge[k] = *placed;
    const std::vector<RowTile> &row = m_ZielFolge[k].tiles();
    // The whole row is laid out again, since a tile put in between shifts its neighbours.
    for (std::size_t c = 0; c < row.size(); ++c) {
        m_PFaktor[k][row[c].index]->move(row[c].left, targetRowTop(k));
        // The dot at position c of the row fills the gap left of its tile.
        if (c > 0) {
            TShape *dot = m_SPunkt[k][c];
            dot->move(row[c].left - kTileGap, dot->y());
            dot->show();
        }
    }
    tileCameToRest(k, place->i, Drop::Placed, byKeyboard);
}

void PrimeFactorTable::tileCameToRest(int k, int i, Drop drop, bool byKeyboard)
{
    // The dropped tile is named on its own because after a refusal it may not be in the target
    // row, which the loop covers.
    nameTile(k, i);
    // A tile put into the target row moves the places of those right of it.
    for (const int index : zielFolge(k))
        nameTile(k, index);
    // Only keyboard drops are announced.
    if (!byKeyboard)
        return;
    if (drop == Drop::Refused) {
        announce(window(), QStringLiteral("Ablegen nicht möglich, zurück ") + inRow(inTargetRow(k, i)));
        return;
    }
    announce(window(), QStringLiteral("Primfaktor %1 %2 an Stelle %3 abgelegt")
                           .arg(m_PFaktor[k][i]->text(), inRow(true))
                           .arg(zielFolge(k).indexOf(i) + 1));
}

bool PrimeFactorTable::tileKeyPress(TPanel *tile, const QKeyEvent &key)
{
    if (!m_run.tilesCanMove())
        return false;
    // Read before anything below ends the drag: after cancelDrag the comparison would fail, and
    // Escape would neither announce the return nor report the key as used.
    const bool held = m_DragTile == tile;
    const int step = key.modifiers() & Qt::ShiftModifier ? kFineKeyStep : kKeyStep;
    const auto moveBy = [&](int dx, int dy) {
        // A pointer position offset from the grip point by dx and dy makes NewMouseMove shift the
        // tile by just that much.
        if (held)
            NewMouseMove(tile, m_DragX + dx, m_DragY + dy);
        return held;
    };
    switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (held) {
            // The button must match the one given to NewMouseDown below, as a release of another
            // button is ignored.
            NewMouseUp(tile, Qt::LeftButton, m_DragX, m_DragY);
        } else {
            NewMouseDown(tile, Qt::LeftButton, tile->width() / 2, tile->height() / 2);
            // NewMouseDown may refuse, for instance while the mouse holds another tile, so the
            // flag follows what is really held.
            m_DragByKeyboard = m_DragTile == tile;
            if (m_DragByKeyboard)
                announce(window(), QStringLiteral("Primfaktor %1 aufgenommen").arg(tile->text()));
        }
        return true;
    case Qt::Key_Escape:
        cancelDrag();
        if (held) {
            const std::optional<TilePlace> place = findTile(tile);
            announce(window(), QStringLiteral("zurück ") + inRow(inTargetRow(place->k, place->i)));
        }
        return held;
    case Qt::Key_Left:
        return moveBy(-step, 0);
    case Qt::Key_Right:
        return moveBy(step, 0);
    case Qt::Key_Down:
    case Qt::Key_Up: {
        // Straight into the number's target row, or back to the height of its source row.
        const std::optional<TilePlace> place = findTile(tile);
        const bool down = key.key() == Qt::Key_Down;
        // The distance is taken from the tile's present top, so pressing the same arrow again
        // moves it by 0, and its horizontal position stays.
        if (!moveBy(0, (down ? targetRowTop(place->k) : sourceRowTop(place->k)) - tile->y()))
            return false;
        announce(window(), QStringLiteral("auf Höhe der %1 Reihe")
                               .arg(down ? QStringLiteral("unteren") : QStringLiteral("oberen")));
        return true;
    }
    default:
        return false;
    }
}
