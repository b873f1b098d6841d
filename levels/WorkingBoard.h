#pragma once
// The generator's working board and the steps of the search: the candidate
// list, placing a word, the undo journals and the conversion to BoardData.
//
// The working board is indexed grid[x][y], column first, row 0 at the bottom.
// A board is built backwards: each placement pushes letters up or moves columns
// aside, so that finding the words in reverse order empties the board again.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "levels/BoardData.h"
#include "levels/RandomSource.h"

namespace vajeh::levels {

enum class PlacementType { Horizontal = 0, Vertical = 1, ShiftLeft = 2, ShiftRight = 3 };

const char* PlacementTypeName(PlacementType type);

struct Placement {
  int x = 0;
  int y = 0;
  PlacementType type = PlacementType::Horizontal;
  bool operator==(const Placement&) const = default;
};

// A placement in force: the word, where and how it went, and its direction
// (forward: left to right, or bottom up).
struct PlacedWord {
  std::u16string word;
  Placement placement;
  bool forward = true;
};

struct CellUndo {
  int x;
  int y;
  char16_t letter;  // before the placement's first change
};

struct PVUndo {
  int index;
  bool value;
};

// What one placement changed, each cell and flag recorded at its first change only.
struct UndoJournal {
  int id = 0;
  PlacedWord placed;
  std::vector<CellUndo> cells;
  std::vector<PVUndo> flags;
};

struct Board {
  int xCells = 0;
  int yCells = 0;
  std::vector<std::vector<char16_t>> grid;  // grid[x][y]
  RandomSource* rand = nullptr;
  std::vector<bool> placedVerticals;
  std::vector<UndoJournal> undos;

  // Which journal recorded each cell and flag last, so a journal can tell its first changes.
  std::vector<std::vector<int>> cellRecordedBy;
  std::vector<int> flagRecordedBy;
  int lastJournalId = 0;

  // The search's work so far, in cells scanned for candidates, and how much it
  // may do: a search that runs out gives up as if no placement were left.
  int64_t work = 0;
  int64_t workLimit = INT64_MAX;
  bool outOfWork = false;
};

Board CreateBoard(int rows, int cols, RandomSource& rand);

// The cell, adding empty rows first when y is at or above the top.
char16_t& GetCell(Board& board, int x, int y);

struct Candidates {
  std::vector<Placement> list;  // vertical and shift candidates first, then the horizontal ones
  int horizontals = 0;
};
Candidates GetPossibleStartingPlacements(const Board& board, int wordLength, bool firstWord);

// Applies a placement under a new journal pushed by the caller.
void PlaceWordAt(Board& board, std::u16string_view word, const Placement& placement);
void PushJournal(Board& board);
void UndoChanges(Board& board);

// Places words n, n + 1, ... in turn, backtracking; false when they do not fit
// or the board's work limit is reached (outOfWork).
bool PlaceWords(Board& board, const std::vector<std::u16string>& words, size_t n);

// The board as BoardData, without empty columns and empty top rows.
BoardData CreateBoardData(const Board& board);

}  // namespace vajeh::levels
