#pragma once

#include "table/tileorder.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The tiles of the prime factor table: where each loaded tile stands, both numbers' target rows and
// the tile being moved. Positions are pixels within the table panel; number 0 is the blue row, number
// 1 the red one. Each step gives whether it was taken; a refused step changes nothing.
// Before any factor is loaded, every tile stands at the left of its source row.
constexpr int kFirstTileLeft = 70;
constexpr int kTileHeight = 30;

class TableTiles
{
  public:
    // The tile picked up: its number k, its index, where it was picked up and where it is now.
    struct Held
    {
        int k;
        int index;
        QPoint pickedUpAt;
        QPoint at;
    };

    // Number k's factors come in: a tile per factor, 10 pixels wide per digit plus 4, in its source
    // row from the left with gaps of 6.
    void load(int k, const QList<std::int32_t> &factors);

    int count(int k) const { return int(m_places[k].size()); }
    // Where tile i of number k stands; the held tile where it is being moved.
    QRect tile(int k, int i) const;
    const TargetRow &targetRow(int k) const { return m_targetRows[k]; }
    // Tile i's place in number k's target row from the left, 0 for the first; nothing while it stands
    // in the source row.
    std::optional<int> targetRowPlace(int k, int i) const;
    bool inTargetRow(int k, int i) const { return targetRowPlace(k, i).has_value(); }
    // The farther right end of the loaded source rows.
    int rightEdge() const { return m_rightEdge; }
    const std::optional<Held> &held() const { return m_held; }

    // Picks up tile i of number k; refused while a tile is held or where no such tile is loaded.
    [[nodiscard]] bool pickUp(int k, int i);
    // Moves the held tile by `delta`; refused while none is held.
    [[nodiscard]] bool moveBy(QPoint delta);

    enum class Drop
    {
        Refused, // no tile is held
        Placed,  // into its target row, which stays in order and pushed apart
        Returned // back to where it was picked up
    };
    // Puts the held tile down where it is.
    [[nodiscard]] Drop drop();
    // Puts the held tile back where it was picked up; refused while none is held.
    [[nodiscard]] bool putBack();

  private:
    std::array<std::vector<QRect>, 2> m_places;
    std::array<TargetRow, 2> m_targetRows;
    std::optional<Held> m_held;
    int m_rightEdge = 0;
};
