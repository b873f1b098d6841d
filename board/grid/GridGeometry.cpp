/*
 * Does the arithmetic between grid cells and points in the container, and works out runs of cells
 * and hinted cells, without keeping any state. CellPosition is the one place where a cell's centre
 * is computed; HitCell and ClosestCell test points against it, so drawing and hit testing agree. A
 * drag goes through ClosestCell, SelectionEnd and WalkRun in that order.
 */
#include "board/grid/GridGeometry.h"

#include <algorithm>
#include <limits>

namespace vajeh::grid {

float ActiveTileSize(engine::Vec2 templateSize, engine::Vec2 containerSize, int rows, int cols) {
  float size = std::min(templateSize.x, templateSize.y);
  if (cols > 0) size = std::min(size, containerSize.x / static_cast<float>(cols));
  if (rows > 0) size = std::min(size, containerSize.y / static_cast<float>(rows));
  return size;
}

GridSize GridForShuffledBoard(GridSize grid, int boardRows, int boardCols, engine::Vec2 templateSize,
                              engine::Vec2 containerSize) {
  // The fit is measured for the board's own rows and columns. A 5 x 5 grid with tiles of 40, given
  // a 4 x 6 board, a template of 50 x 50 and a container of 210 x 300, becomes 5 x 6 with tiles of
  // 35.
  float fits = ActiveTileSize(templateSize, containerSize, boardRows, boardCols);
  return {std::max(grid.rows, boardRows), std::max(grid.cols, boardCols), std::min(grid.tileSize, fits)};
}

// With four columns and tiles of 10, column 0 is centred at -15 and column 3 at 15. In a container
// 100 high, row 0 is centred at -45, its lower edge on -50.
engine::Vec2 CellPosition(const CellLayout& layout, int row, int col) {
  float t = layout.tileSize;
  return {t * static_cast<float>(col) + t * static_cast<float>(1 - layout.cols) / 2,
          t * static_cast<float>(row) + t / 2 - layout.containerHeight / 2};
}

std::optional<CellPos> HitCell(const CellLayout& layout, engine::Vec2 point) {
  float half = layout.tileSize / 2;
  for (int row = 0; row < layout.rows; ++row) {
    for (int col = 0; col < layout.cols; ++col) {
      engine::Vec2 c = CellPosition(layout, row, col);
      if (point.x >= c.x - half && point.x <= c.x + half && point.y >= c.y - half && point.y <= c.y + half) {
        return CellPos{row, col};
      }
    }
  }
  return std::nullopt;
}

CellPos ClosestCell(const CellLayout& layout, engine::Vec2 point) {
  CellPos best;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (int row = 0; row < layout.rows; ++row) {
    for (int col = 0; col < layout.cols; ++col) {
      float d = engine::Vec2::Distance(CellPosition(layout, row, col), point);
      if (d < bestDistance) {
        bestDistance = d;
        best = {row, col};
      }
    }
  }
  return best;
}

CellPos SelectionEnd(CellPos start, CellPos closest) {
  if (closest.row == start.row || closest.col == start.col) return closest;
  int dr = std::abs(closest.row - start.row);
  int dc = std::abs(closest.col - start.col);
  // From (2, 2), a pointer nearest to (5, 3) is 3 rows and 1 column away and ends at (5, 2); one
  // nearest to (4, 4) ties and ends at (2, 4).
  return dr > dc ? CellPos{closest.row, start.col} : CellPos{start.row, closest.col};
}

std::vector<CellPos> WalkRun(CellPos start, CellPos end, const std::function<bool(CellPos)>& isBlank) {
  int rowStep = start.row <= end.row ? 1 : -1;
  int colStep = start.col <= end.col ? 1 : -1;
  std::vector<CellPos> run;
  // The blank test comes first, so a blank start gives an empty run. The end cell itself is
  // included, and a run whose start is its end holds one cell.
  for (CellPos at = start;;) {
    if (isBlank(at)) break;
    run.push_back(at);
    if (at == end) break;
    if (at.row != end.row) at.row += rowStep;
    if (at.col != end.col) at.col += colStep;
  }
  return run;
}

CellPos HintCell(const SelectableWord& word, int letterIndex) {
  int last = static_cast<int>(word.word.size()) - 1;
  // A reversed word is read from its far end: with four letters, letter 0 has offset 3 and letter
  // 3 has offset 0.
  int offset = word.isReversed ? last - letterIndex : letterIndex;
  return word.isVertical ? CellPos{word.startRow + offset, word.startCol}
                         : CellPos{word.startRow, word.startCol + offset};
}

std::set<std::pair<int, int>> HintedCells(const std::vector<SelectableWord>& words,
                                          const std::map<std::u16string, int>& tileHints) {
  // A set, so a cell shared by crossing words is marked once.
  std::set<std::pair<int, int>> cells;
  for (const SelectableWord& w : words) {
    auto it = tileHints.find(w.word);
    if (it == tileHints.end() || it->second < 0) continue;
    // A saved index past the word's end marks the whole word, no more.
    int last = std::min(it->second, static_cast<int>(w.word.size()) - 1);
    for (int i = 0; i <= last; ++i) {
      CellPos c = HintCell(w, i);
      cells.emplace(c.row, c.col);
    }
  }
  return cells;
}

std::string CellKey(int row, int col) { return std::to_string(row) + "_" + std::to_string(col); }

}  // namespace vajeh::grid
