#pragma once

#include <QRect>
#include <optional>
#include <vector>

// Where a tile of the prime factor table may be dropped, and how a target row keeps its tiles in
// order. Positions are pixels within the table panel; number 0 is the blue row, number 1 the red one.

// The tile tops of number k's source row, into which its factors are loaded, and of its target row.
int sourceRowTop(int k);
int targetRowTop(int k);

// A drop counts when the tile's top lies in its own target row's window and the tile lies between
// the row's left and right ends.
bool dropAccepted(int k, const QRect &tile);

// A tile of a target row: its index in the number's tiles and its place.
struct RowTile
{
    int index;
    int left;
    int width;
    bool operator==(const RowTile &) const = default;
};

// The smallest gap between two tiles of a target row; the multiplication dot fills it.
constexpr int kTileGap = 4;

// Orders the row by left edge. The row was in order before one tile moved or was appended, and the
// exchange of strictly smaller lefts leaves tiles with equal lefts in their former order. Then each
// tile is pushed right until it keeps the gap to its left neighbour; wider gaps stay. Gives nothing
// when a push would carry a tile past the row's right end, where it could no longer be seen or
// grabbed.
std::optional<std::vector<RowTile>> arrangeTargetRow(std::vector<RowTile> row);

// A number's target row: its tiles from left to right, each at its place.
class TargetRow
{
  public:
    const std::vector<RowTile> &tiles() const { return m_tiles; }

    // The row after tile `index` of number k was dropped with its outline at `dropped`, whether it
    // came from the source row or from this row: in left-to-right order, pushed apart as
    // arrangeTargetRow does. Gives nothing, and the row stays as it was, where the drop lies outside
    // the row or a push would carry a tile past its right end.
    std::optional<TargetRow> place(int k, int index, const QRect &dropped) const;

  private:
    std::vector<RowTile> m_tiles;
};
