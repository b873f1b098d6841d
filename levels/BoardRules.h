#pragma once
// What a found word does to a board record: its cells empty, the letters above
// drop into the gap, and when the word touched the bottom row, a gap between
// columns closes. The grid makes the same moves with its tiles.

#include <optional>
#include <span>
#include <vector>

#include "levels/BoardData.h"

namespace vajeh::levels {

struct CellPos {
  int row = 0;
  int col = 0;
  bool operator==(const CellPos&) const = default;
};

struct CellMove {
  CellPos from;
  CellPos to;
  bool operator==(const CellMove&) const = default;
};

// Moves the letters from `startRow` up, until the first empty cell, `n` rows
// down in column `col`.
std::vector<CellMove> DropLetters(BoardData& board, int col, int startRow, int n);

// The occupied block of the bottom row when it has an empty column inside it.
struct ColumnGap {
  int first = -1;  // first column with a letter
  int last = -1;   // last column with a letter
};
std::optional<ColumnGap> IsShiftNeeded(const BoardData& board);

// Closes the gaps: towards the side with more empty columns beyond the block
// (on a tie, to the left), each column moving past the empty columns it meets.
std::vector<CellMove> ShiftColumns(BoardData& board, ColumnGap gap);

struct FoundWordMoves {
  std::vector<CellMove> drops;   // made at once by the grid
  std::vector<CellMove> shifts;  // made by the grid once the drops have ended
};

// Empties the cells, drops the letters above them and closes column gaps.
// Positions outside the board are logged and left out.
FoundWordMoves RemoveFoundWord(BoardData& board, std::span<const CellPos> positions);

}  // namespace vajeh::levels
