/*
 * Picks the cell a keyboard cursor lands on, working from a map of which cells hold tiles and
 * keeping no state between calls. FirstTile and NearestTile place the cursor, scanning from the
 * highest row and column down. StepCursor then moves it from tile to tile, while StepWithin moves
 * by plain cells and never looks at tiles.
 */
#include "board/grid/GridCursor.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace vajeh::grid {
namespace {

int Rows(const TileRows& tiles) { return static_cast<int>(tiles.size()); }
int Cols(const TileRows& tiles, int row) { return static_cast<int>(tiles[static_cast<size_t>(row)].size()); }

// The row is tested before Cols indexes it, and the column against that row's own length, so cells
// off the board or past a short row count as having no tile.
bool HasTile(const TileRows& tiles, int row, int col) {
  return row >= 0 && row < Rows(tiles) && col >= 0 && col < Cols(tiles, row) &&
         tiles[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

int WidestRow(const TileRows& tiles) {
  int cols = 0;
  for (int r = 0; r < Rows(tiles); ++r) cols = std::max(cols, Cols(tiles, r));
  return cols;
}

// The tile of column `col` whose row is nearest to `row`, the lower on a tie.
std::optional<int> NearestRowIn(const TileRows& tiles, int col, int row) {
  std::optional<int> best;
  for (int r = 0; r < Rows(tiles); ++r) {
    // Rows are tried upwards and a later one must be strictly nearer: from row 3, tiles in rows 1
    // and 5 are both 2 away and row 1 stays.
    if (HasTile(tiles, r, col) && (!best || std::abs(r - row) < std::abs(*best - row))) best = r;
  }
  return best;
}

}  // namespace

std::optional<CellPos> FirstTile(const TileRows& tiles) {
  for (int r = Rows(tiles) - 1; r >= 0; --r) {
    for (int c = Cols(tiles, r) - 1; c >= 0; --c) {
      if (HasTile(tiles, r, c)) return CellPos{r, c};
    }
  }
  return std::nullopt;
}

std::optional<CellPos> NearestTile(const TileRows& tiles, CellPos at) {
  if (HasTile(tiles, at.row, at.col)) return at;
  std::optional<CellPos> best;
  int bestDistance = std::numeric_limits<int>::max();
  // Reading order, so that the first of equally near tiles is kept.
  for (int r = Rows(tiles) - 1; r >= 0; --r) {
    for (int c = Cols(tiles, r) - 1; c >= 0; --c) {
      if (!HasTile(tiles, r, c)) continue;
      // Squared distance orders cells as the real one would, without a root: from (0, 0), a tile
      // at (2, 2) gives 8 and beats one at (0, 3) with 9.
      const int distance = (r - at.row) * (r - at.row) + (c - at.col) * (c - at.col);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = CellPos{r, c};
      }
    }
  }
  return best;
}

CellPos StepCursor(const TileRows& tiles, CellPos from, Arrow arrow) {
  if (arrow == Arrow::Up || arrow == Arrow::Down) {
    const int step = arrow == Arrow::Up ? 1 : -1;
    for (int r = from.row + step; r >= 0 && r < Rows(tiles); r += step) {
      if (HasTile(tiles, r, from.col)) return {r, from.col};
    }
    return from;
  }
  const int step = arrow == Arrow::Right ? 1 : -1;
  // The bound is the widest row, not the cursor's own, because a column past the end of this row
  // may still have a tile in another.
  for (int c = from.col + step; c >= 0 && c < WidestRow(tiles); c += step) {
    if (std::optional<int> row = NearestRowIn(tiles, c, from.row)) return {*row, c};
  }
  return from;
}

CellPos StepWithin(CellPos from, Arrow arrow, int rows, int cols) {
  CellPos to = from;
  switch (arrow) {
    case Arrow::Up: ++to.row; break;
    case Arrow::Down: --to.row; break;
    case Arrow::Left: --to.col; break;
    case Arrow::Right: ++to.col; break;
  }
  to.row = std::clamp(to.row, 0, std::max(0, rows - 1));
  to.col = std::clamp(to.col, 0, std::max(0, cols - 1));
  return to;
}

}  // namespace vajeh::grid
