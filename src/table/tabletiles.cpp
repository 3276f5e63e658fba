/*
 * Keeps the rectangles of both numbers' tiles and the one tile being moved. load lays out a source
 * row; pickUp, moveBy and then drop or putBack form one drag. The resting places stay untouched
 * meanwhile, with the held position laid over them, until a drop is accepted.
 */
#include "table/tabletiles.h"

#include <QString>
#include <algorithm>
#include <utility>

namespace {
constexpr int kTileWidthPerDigit = 10;
constexpr int kTileWidthExtra = 4;
constexpr int kLoadedTileGap = 6;
} // namespace

void TableTiles::load(int k, const QList<std::int32_t> &factors)
{
    std::vector<QRect> &places = m_places[k];
    places.clear();
    int left = kFirstTileLeft;
    for (const std::int32_t factor : factors) {
        // A two-digit factor gets 2 * 10 + 4 = 24 pixels, so the next tile starts 30 further
        // right.
        const int width = kTileWidthPerDigit * int(QString::number(factor).size()) + kTileWidthExtra;
        places.emplace_back(left, sourceRowTop(k), width, kTileHeight);
        left += width + kLoadedTileGap;
    }
    // The edge is the farther one of both rows, so a shorter second row does not pull it back.
    if (!places.empty())
        m_rightEdge = std::max(m_rightEdge, places.back().left() + places.back().width());
}

QRect TableTiles::tile(int k, int i) const
{
    QRect place = m_places[k][i];
    if (m_held && m_held->k == k && m_held->index == i)
        place.moveTopLeft(m_held->at);
    return place;
}

std::optional<int> TableTiles::targetRowPlace(int k, int i) const
{
    const std::vector<RowTile> &row = m_targetRows[k].tiles();
    const auto tile = std::find_if(row.begin(), row.end(), [i](const RowTile &t) { return t.index == i; });
    if (tile == row.end())
        return std::nullopt;
    return int(tile - row.begin());
}

bool TableTiles::pickUp(int k, int i)
{
    if (m_held || i < 0 || i >= count(k))
        return false;
    const QPoint at = m_places[k][i].topLeft();
    m_held = Held{k, i, at, at};
    return true;
}

bool TableTiles::moveBy(QPoint delta)
{
    if (!m_held)
        return false;
    m_held->at += delta;
    return true;
}

TableTiles::Drop TableTiles::drop()
{
    if (!m_held)
        return Drop::Refused;
    const Held held = *m_held;
    // Read before the reset, since tile() gives the dragged position only while the tile is held.
    const QRect dropped = tile(held.k, held.index);
    m_held.reset();
    const std::optional<TargetRow> placed = m_targetRows[held.k].place(held.k, held.index, dropped);
    if (!placed)
        return Drop::Returned;
    m_targetRows[held.k] = *placed;
    for (const RowTile &t : placed->tiles())
        m_places[held.k][t.index].moveTopLeft({t.left, targetRowTop(held.k)});
    return Drop::Placed;
}

bool TableTiles::putBack()
{
    // Forgetting the held position is enough, as the resting place never changed.
    return std::exchange(m_held, std::nullopt).has_value();
}
