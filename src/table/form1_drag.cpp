/*
 * Lets the user drag prime factor tiles into one of two target rows. A press records the start
 * position and gives the tile a moving handler, and the release takes that handler away and either
 * places the tile or sends it back. ZielFolge and ZielAnzahl hold the order and length of the
 * rows, while the Drag members describe the one drag in progress.
 */
#include "app/form1.h"

#include "table/tileorder.h"
#include "widgets/timage.h"
#include "widgets/tmemo.h"
#include "widgets/tpanel.h"
#include "widgets/tshape.h"

namespace {
struct TilePlace
{
    int k; // the number
    int i; // the tile index
};

using Tiles = std::array<std::array<TPanel *, kMaxFaktoren>, 2>;

const QString kUnknownTileCaption = QStringLiteral("Fehler!!!");
const QString kUnknownTileText = QStringLiteral("Primfaktor-Panel konnte nicht zugeordnet werden!");

std::optional<TilePlace> findTile(const Tiles &tiles, const QObject *sender)
{
    for (int i = 0; i < kMaxFaktoren; ++i) {
        for (int k = 0; k < 2; ++k) {
            if (tiles[k][i] == sender)
                return TilePlace{k, i};
        }
    }
    return std::nullopt;
}
} // namespace

void TForm1::NewMouseDown(QObject *Sender, Qt::MouseButton Button, int X, int Y)
{
    auto *tile = qobject_cast<TPanel *>(Sender);
    // A press of a second button while a tile is held would start the same tile's drag twice.
    if (!TabelleAktiv || !tile || DragButton != Qt::NoButton)
        return;
    const std::optional<TilePlace> place = findTile(PFaktor, Sender);
    if (!place) {
        env.message(this, kUnknownTileCaption, kUnknownTileText, MessageIcon::None);
        return;
    }
    // The first accepted press removes the arrow and the hint text, and the frame of the matching
    // row marks where the tile may go.
    IPfeil->hide();
    Memo1->hide();
    (place->k == 0 ? STab1 : Stab2)->show();
    DragX = X;
    DragY = Y;
    DragTop = tile->y();
    DragLeft = tile->x();
    DragButton = Button;
    DragTile = tile;
    tile->onMouseMove = [this](TPanel *sender, int x, int y) { NewMouseMove(sender, x, y); };
    // Remembers whether the tile already belonged to its row, so that the drop does not add it a
    // second time.
    InZielReihe = DragTop == targetRowTop(place->k);
}

void TForm1::NewMouseMove(QObject *Sender, int X, int Y)
{
    auto *tile = qobject_cast<TPanel *>(Sender);
    if (!TabelleAktiv || !tile)
        return;
    // X and Y are relative to the tile, so the distance from the grip point is the step to move:
    // gripped at 10 and now at 14, it goes 4 to the right.
    tile->move(tile->x() + X - DragX, tile->y() + Y - DragY);
}

void TForm1::NewMouseMoveNix(QObject *, int, int) {}

void TForm1::releaseTile(TPanel *tile)
{
    tile->onMouseMove = [this](TPanel *sender, int x, int y) { NewMouseMoveNix(sender, x, y); };
}

void TForm1::cancelDrag()
{
    if (!DragTile)
        return;
    // Clears the drag state first, then restores the place the tile had at the press; the target
    // row's order is left as it was.
    TPanel *tile = std::exchange(DragTile, nullptr);
    DragButton = Qt::NoButton;
    releaseTile(tile);
    if (const std::optional<TilePlace> place = findTile(PFaktor, tile))
        (place->k == 0 ? STab1 : Stab2)->hide();
    tile->move(DragLeft, DragTop);
}

void TForm1::NewMouseUp(QObject *Sender, Qt::MouseButton Button, int, int)
{
    auto *tile = qobject_cast<TPanel *>(Sender);
    // Only the release of the button that started the drag ends it.
    if (!tile || Button != DragButton)
        return;
    // Cleared before TabelleAktiv is tested, because NewMouseDown refuses a press while a button
    // is still recorded.
    DragButton = Qt::NoButton;
    DragTile = nullptr;
    if (!TabelleAktiv)
        return;
    releaseTile(tile);
    const std::optional<TilePlace> place = findTile(PFaktor, Sender);
    if (!place) {
        env.message(this, kUnknownTileCaption, kUnknownTileText, MessageIcon::None);
        return;
    }
    const int k = place->k;
    (k == 0 ? STab1 : Stab2)->hide();

    const auto returnTile = [&] { tile->move(DragLeft, DragTop); };
    if (!dropAccepted(k, tile->geometry())) {
        returnTile();
        return;
    }
    tile->move(tile->x(), targetRowTop(k));
    if (ZielAnzahl[k] == 0) {
        ZielFolge[k][0] = place->i;
        ZielAnzahl[k] = 1;
        return;
    }

    // The row is rebuilt from the tiles' present positions, so a member dragged sideways enters
    // with its new x.
    std::vector<RowTile> row;
    for (int c = 0; c < ZielAnzahl[k]; ++c) {
        const TPanel *member = PFaktor[k][ZielFolge[k][c]];
        row.push_back({ZielFolge[k][c], member->x(), member->width()});
    }
    if (!InZielReihe)
        row.push_back({place->i, tile->x(), tile->width()});
    const std::optional<std::vector<RowTile>> arranged = arrangeTargetRow(std::move(row));
    if (!arranged) {
        returnTile();
        return;
    }

    ZielAnzahl[k] = int(arranged->size());
    for (int c = 0; c < ZielAnzahl[k]; ++c) {
        const RowTile &member = (*arranged)[c];
        ZielFolge[k][c] = member.index;
        PFaktor[k][member.index]->move(member.left, targetRowTop(k));
        // Dot c stands before tile c, so the first tile has none.
        if (c > 0) {
            TShape *dot = SPunkt[k][c];
            dot->move(member.left - kTileGap, dot->y());
            dot->show();
        }
    }
}
