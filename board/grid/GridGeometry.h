#pragma once
// The board grid's rules as plain functions: where each cell sits in the grid
// container, which cell a point hits, how a drag becomes a straight run of
// cells, and which cells a tile hint marks. The grid component binds them.
//
// Container coordinates: origin at the container's centre, x right, y up.
// Cells are squares of edge `tileSize`; the columns are centred and row 0 sits
// on the container's bottom edge.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/rules/SelectableWord.h"
#include "engine/core/Math.h"
#include "levels/BoardRules.h"

namespace vajeh::grid {

using levels::CellPos;

struct CellLayout {
  int rows = 0;
  int cols = 0;
  float tileSize = 0;
  float containerHeight = 0;
};

// The edge of one cell: no larger than the tile template, and small enough for
// the board to fit the container.
float ActiveTileSize(engine::Vec2 templateSize, engine::Vec2 containerSize, int rows, int cols);

// The cells of a grid and the edge of its tiles.
struct GridSize {
  int rows = 0;
  int cols = 0;
  float tileSize = 0;
};

// The grid a shuffled board moves into. The grid keeps its cells and its tile
// size, so the tiles glide to their new places instead of the board being laid
// out again; a board with more rows or columns than the grid adds the cells it
// needs, and the tiles get smaller only when the board would not fit the
// container at their size.
GridSize GridForShuffledBoard(GridSize grid, int boardRows, int boardCols, engine::Vec2 templateSize,
                              engine::Vec2 containerSize);

engine::Vec2 CellPosition(const CellLayout& layout, int row, int col);

// The first cell, from row 0 and in each row from column 0, whose square holds
// the point (edges included); none when the point lies off the board.
std::optional<CellPos> HitCell(const CellLayout& layout, engine::Vec2 point);

// The cell whose centre is nearest to the point; the first in row order on a tie.
// The board must have at least one cell.
CellPos ClosestCell(const CellLayout& layout, engine::Vec2 point);

// Where a selection that began at `start` ends when the pointer is nearest to
// `closest`: along the start's row or column only, the row on a tie.
CellPos SelectionEnd(CellPos start, CellPos closest);

// The cells from `start` to `end` (both on one row or one column), stopping
// before the first blank cell.
std::vector<CellPos> WalkRun(CellPos start, CellPos end, const std::function<bool(CellPos)>& isBlank);

// The cell of letter `letterIndex` (0 = first in reading order) of the word.
CellPos HintCell(const SelectableWord& word, int letterIndex);

// The cells a tile hint marks: letters 0 to k of every selectable word that
// has a tile-hint index k >= 0.
std::set<std::pair<int, int>> HintedCells(const std::vector<SelectableWord>& words,
                                          const std::map<std::u16string, int>& tileHints);

// "row_col", the form scripted runs see hinted tiles in.
std::string CellKey(int row, int col);

}  // namespace vajeh::grid
