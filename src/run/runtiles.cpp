// The steps of the table's tiles.
#include "run/runmodel.h"

RunModel::Step RunModel::pickUpTile(int k, int i)
{
    // The order matters: while the tiles may not move, pickUp is not called at all, so no tile
    // becomes held.
    if (!tilesCanMove() || !m_tiles.pickUp(k, i))
        return Step::Refused;
    emit tilePickedUp(k, i);
    return Step::Taken;
}

RunModel::Step RunModel::moveTile(QPoint delta)
{
    if (!tilesCanMove() || !m_tiles.moveBy(delta))
        return Step::Refused;
    // A successful move leaves the tile held, so held() can be read here.
    emit tileMoved(m_tiles.held()->k, m_tiles.held()->index);
    return Step::Taken;
}

TableTiles::Drop RunModel::dropTile()
{
    // Copied first, since the signal needs the tile's place after the drop has ended the hold.
    const std::optional<TableTiles::Held> held = m_tiles.held();
    if (!tilesCanMove() || !held)
        return TableTiles::Drop::Refused;
    const TableTiles::Drop drop = m_tiles.drop();
    emit tilePutDown(held->k, held->index);
    return drop;
}

RunModel::Step RunModel::putTileBack()
{
    const std::optional<TableTiles::Held> held = m_tiles.held();
    // Unlike the other tile steps, this one does not ask tilesCanMove; a held tile is enough.
    if (!m_tiles.putBack())
        return Step::Refused;
    emit tilePutDown(held->k, held->index);
    return Step::Taken;
}
