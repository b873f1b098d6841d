#pragma once
// Where the keyboard's cursor goes on the board, as plain functions over which
// cells hold a tile. The arrows move it as the player sees the board: Left is
// one column to the left on screen (column 0 is the left edge), Up one row up
// (row 0 is the bottom row).

#include <optional>
#include <vector>

#include "levels/BoardRules.h"

namespace vajeh::grid {

using levels::CellPos;

enum class Arrow { Up, Down, Left, Right };

// tiles[row][col]: whether the cell holds a tile; row 0 at the bottom.
using TileRows = std::vector<std::vector<bool>>;

// The first tile in reading order: the top row that has one, its rightmost tile.
std::optional<CellPos> FirstTile(const TileRows& tiles);

// `at` when it holds a tile, else the tile nearest to it (on a tie the first in
// reading order); none on a board without tiles.
std::optional<CellPos> NearestTile(const TileRows& tiles, CellPos at);

// The cursor's move from a tile: up or down to the next tile in its column; left
// or right to the nearest column on that side that has a tile, at the tile whose
// row is nearest (the lower on a tie). Blank cells are passed over; where no tile
// lies that way the cursor stays.
CellPos StepCursor(const TileRows& tiles, CellPos from, Arrow arrow);

// One cell that way, kept within a board of `rows` × `cols`; a selection is
// pulled along cell by cell, blank or not, as a drag would be.
CellPos StepWithin(CellPos from, Arrow arrow, int rows, int cols);

}  // namespace vajeh::grid
