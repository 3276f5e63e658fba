/*
 * Decides whether a dropped tile is accepted and computes the target row that results.
 * TargetRow::place works on a copy of the row, and only an arrangement that fits becomes a new
 * TargetRow, so a refusal needs no undoing.
 */
#include "table/tileorder.h"

#include <algorithm>
#include <utility>

namespace {
constexpr int kRowLeft = 68;
constexpr int kRowRight = 445;

struct DropWindow
{
    int firstTop;
    int lastTop;
};
// Each window reaches 16 pixels above and below its row's top in kTargetRowTops: 126 gives 110 to
// 142, 161 gives 145 to 177. The windows do not overlap, so one height never suits both rows.
constexpr DropWindow kDropWindows[2] = {{110, 142}, {145, 177}};
constexpr int kSourceRowTops[2] = {45, 77};
constexpr int kTargetRowTops[2] = {126, 161};
} // namespace

int sourceRowTop(int k)
{
    return kSourceRowTops[k];
}

int targetRowTop(int k)
{
    return kTargetRowTops[k];
}

bool dropAccepted(int k, const QRect &tile)
{
    const DropWindow &window = kDropWindows[k];
    return tile.top() >= window.firstTop && tile.top() <= window.lastTop && tile.left() >= kRowLeft &&
           tile.left() + tile.width() <= kRowRight;
}

std::optional<std::vector<RowTile>> arrangeTargetRow(std::vector<RowTile> row)
{
    const std::size_t m = row.size();
    for (std::size_t a = 0; a < m; ++a) {
        for (std::size_t b = a + 1; b < m; ++b) {
            if (row[b].left < row[a].left)
                std::swap(row[a], row[b]);
        }
    }
    // Must run from left to right, since each push builds on the left neighbour's final place.
    // Lefts 70 and 75 with widths of 14 become 70 and 88.
    for (std::size_t c = 1; c < m; ++c) {
        const RowTile &p = row[c - 1];
        RowTile &q = row[c];
        q.left = std::max(q.left, p.left + p.width + kTileGap);
        if (q.left + q.width > kRowRight)
            return std::nullopt;
    }
    return row;
}

std::optional<TargetRow> TargetRow::place(int k, int index, const QRect &dropped) const
{
    if (!dropAccepted(k, dropped))
        return std::nullopt;
    std::vector<RowTile> row = m_tiles;
    const auto held =
        std::find_if(row.begin(), row.end(), [index](const RowTile &t) { return t.index == index; });
    // A tile already in the row keeps its width and gets only a new left edge; appending it would
    // list it twice.
    if (held != row.end())
        held->left = dropped.left();
    else
        row.push_back({index, dropped.left(), dropped.width()});
    std::optional<std::vector<RowTile>> arranged = arrangeTargetRow(std::move(row));
    if (!arranged)
        return std::nullopt;
    TargetRow placed;
    placed.m_tiles = std::move(*arranged);
    return placed;
}
