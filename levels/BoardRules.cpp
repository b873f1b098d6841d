/*
 * Takes a found word off a board in place and returns the letter moves in the order they were
 * made. RemoveFoundWord empties the cells, drops what stood above them and then closes gaps
 * between columns. The code counts on letters being stacked from row 0 without holes: a column is
 * walked up to its first empty cell, and an empty bottom cell means an empty column.
 */
#include "levels/BoardRules.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace vajeh::levels {
namespace {

bool IsEmpty(const BoardData& board, int row, int col) { return board.At(row, col) == kEmptyCell; }

// Whatever stands in the target cell is overwritten, so callers must move letters in an order that
// has already freed it.
void MoveLetter(BoardData& board, CellMove move, std::vector<CellMove>& moves) {
  board.At(move.to.row, move.to.col) = board.At(move.from.row, move.from.col);
  board.At(move.from.row, move.from.col) = kEmptyCell;
  moves.push_back(move);
}

void ShiftColumn(BoardData& board, int col, int amount, std::vector<CellMove>& moves) {
  for (int row = 0; row < board.rows && !IsEmpty(board, row, col); ++row) {
    MoveLetter(board, {{row, col}, {row, col + amount}}, moves);
  }
}

}  // namespace

std::vector<CellMove> DropLetters(BoardData& board, int col, int startRow, int n) {
  std::vector<CellMove> moves;
  if (col < 0 || col >= board.cols || startRow - n < 0) return moves;
  // Going upwards frees each target in time. With rows 1 and 2 of a column emptied, startRow 3 and
  // n 2 move the letter in row 3 to row 1.
  for (int row = startRow; row < board.rows && !IsEmpty(board, row, col); ++row) {
    MoveLetter(board, {{row, col}, {row - n, col}}, moves);
  }
  return moves;
}

std::optional<ColumnGap> IsShiftNeeded(const BoardData& board) {
  ColumnGap gap;
  int blank = -1;
  for (int col = 0; col < board.cols && board.rows > 0; ++col) {
    if (!IsEmpty(board, 0, col)) {
      (gap.first == -1 ? gap.first : gap.last) = col;
    } else if (gap.first != -1 && blank == -1) {
      blank = col;
    }
  }
  // The first blank after the block starts counts only if a letter follows it: A-B has its blank
  // at 1 and last at 2, while AB- has none inside. With a single occupied column last stays -1, so
  // there is no gap.
  if (blank != -1 && blank < gap.last) return gap;
  return std::nullopt;
}

std::vector<CellMove> ShiftColumns(BoardData& board, ColumnGap gap) {
  std::vector<CellMove> moves;
  int blanks = 0;
  // This compares the empty columns right of the block with those left of it: 6 columns with the
  // block from 1 to 3 have 2 on the right and 1 on the left, so the letters move right.
  if (board.cols - gap.last > gap.first + 1) {
    // The walk starts at the side the letters move to, so each column lands on cells already empty
    // or vacated. With letters in 1 and 3, column 3 stays and column 1 moves by one.
    for (int col = gap.last; col >= gap.first; --col) {
      if (IsEmpty(board, 0, col)) {
        ++blanks;
      } else if (blanks > 0) {
        ShiftColumn(board, col, blanks, moves);
      }
    }
  } else {
    for (int col = gap.first; col <= gap.last; ++col) {
      if (IsEmpty(board, 0, col)) {
        ++blanks;
      } else if (blanks > 0) {
        ShiftColumn(board, col, -blanks, moves);
      }
    }
  }
  return moves;
}

FoundWordMoves RemoveFoundWord(BoardData& board, std::span<const CellPos> positions) {
  FoundWordMoves moves;
  int startRow = board.rows, endRow = -1, startCol = board.cols, endCol = -1;
  for (CellPos pos : positions) {
    if (!board.Contains(pos.row, pos.col)) {
      engine::Log::Error("[BoardRules] RemoveFoundWord: (" + std::to_string(pos.row) + ", " + std::to_string(pos.col) +
                         ") is not a cell of the board");
      continue;
    }
    board.At(pos.row, pos.col) = kEmptyCell;
    startRow = std::min(startRow, pos.row);
    endRow = std::max(endRow, pos.row);
    startCol = std::min(startCol, pos.col);
    endCol = std::max(endCol, pos.col);
  }
  if (endRow < 0) return moves;
  for (int col = startCol; col <= endCol; ++col) {
    // The whole box around the word is taken as emptied, so the positions must form one straight
    // run. A word standing in rows 2 to 4 drops the letters from row 5 by 3, and a word lying flat
    // drops each column by 1.
    std::vector<CellMove> dropped = DropLetters(board, col, endRow + 1, endRow - startRow + 1);
    moves.drops.insert(moves.drops.end(), dropped.begin(), dropped.end());
  }
  // Only a word in the bottom row can empty a column. The check follows the drops, as falling
  // letters may fill the bottom cell again.
  if (startRow == 0) {
    if (std::optional<ColumnGap> gap = IsShiftNeeded(board)) moves.shifts = ShiftColumns(board, *gap);
  }
  return moves;
}

}  // namespace vajeh::levels
