#include "levels/WorkingBoard.h"

#include <algorithm>

namespace vajeh::levels {
namespace {

size_t Index(int i) { return static_cast<size_t>(i); }

char16_t LetterAt(const Board& board, int x, int y) { return board.grid[Index(x)][Index(y)]; }
bool HasLetter(const Board& board, int x, int y) { return LetterAt(board, x, y) != kEmptyCell; }

void SetUndoForCell(Board& board, int x, int y) {
  UndoJournal& journal = board.undos.back();
  int& recordedBy = board.cellRecordedBy[Index(x)][Index(y)];
  if (recordedBy == journal.id) return;
  recordedBy = journal.id;
  journal.cells.push_back({x, y, LetterAt(board, x, y)});
}

void SetUndoForPV(Board& board, int index) {
  UndoJournal& journal = board.undos.back();
  int& recordedBy = board.flagRecordedBy[Index(index)];
  if (recordedBy == journal.id) return;
  recordedBy = journal.id;
  journal.flags.push_back({index, board.placedVerticals[Index(index)]});
}

void SetCell(Board& board, int x, int y, char16_t letter) {
  GetCell(board, x, y);  // grows the board first when needed
  SetUndoForCell(board, x, y);
  board.grid[Index(x)][Index(y)] = letter;
}

void SetPlacedVertical(Board& board, int index, bool value) {
  SetUndoForPV(board, index);
  board.placedVerticals[Index(index)] = value;
}

// The stack from (x, y) up moves k cells higher, top letter first; the cells
// left behind keep their letters until the word overwrites them.
void PushLettersUp(Board& board, int x, int y, int k) {
  int top = y;
  while (GetCell(board, x, top) != kEmptyCell) ++top;
  for (int from = top - 1; from >= y; --from) SetCell(board, x, from + k, LetterAt(board, x, from));
}

void MoveColumn(Board& board, int from, int to, bool emptySource) {
  for (int row = 0; row < board.yCells; ++row) {
    SetCell(board, to, row, LetterAt(board, from, row));
    if (emptySource) SetCell(board, from, row, kEmptyCell);
  }
  SetPlacedVertical(board, to, board.placedVerticals[Index(from)]);
}

void ShiftColumnsRight(Board& board, int x) {
  for (int c = board.xCells - 2; c >= x; --c) MoveColumn(board, c, c + 1, c == x);
}

void ShiftColumnsLeft(Board& board, int x) {
  for (int c = 1; c <= x; ++c) MoveColumn(board, c, c - 1, c == x);
}

int CountEmptyCells(const Board& board, int y) {
  int count = 0;
  for (int x = 0; x < board.xCells; ++x) count += HasLetter(board, x, y) ? 0 : 1;
  return count;
}

}  // namespace

const char* PlacementTypeName(PlacementType type) {
  switch (type) {
    case PlacementType::Horizontal: return "Horizontal";
    case PlacementType::Vertical: return "Vertical";
    case PlacementType::ShiftLeft: return "ShiftLeft";
    case PlacementType::ShiftRight: return "ShiftRight";
  }
  return "?";
}

Board CreateBoard(int rows, int cols, RandomSource& rand) {
  Board board;
  board.xCells = std::max(cols, 0);
  board.yCells = std::max(rows, 0);
  board.grid.assign(Index(board.xCells), std::vector<char16_t>(Index(board.yCells), kEmptyCell));
  board.cellRecordedBy.assign(Index(board.xCells), std::vector<int>(Index(board.yCells), 0));
  board.placedVerticals.assign(Index(board.xCells), false);
  board.flagRecordedBy.assign(Index(board.xCells), 0);
  board.rand = &rand;
  return board;
}

char16_t& GetCell(Board& board, int x, int y) {
  while (y >= board.yCells) {
    for (auto& column : board.grid) column.push_back(kEmptyCell);
    for (auto& column : board.cellRecordedBy) column.push_back(0);
    ++board.yCells;
  }
  return board.grid[Index(x)][Index(y)];
}

Candidates GetPossibleStartingPlacements(const Board& board, int wordLength, bool firstWord) {
  const int L = wordLength;
  std::vector<Placement> front;  // in the order found; the list holds them reversed
  std::vector<Placement> horizontals;
  std::vector<int> E(Index(board.xCells), 0);
  for (int y = board.yCells - 1; y >= 0; --y) {
    int R = 0;
    const int T = y == 0 ? CountEmptyCells(board, 0) : 0;
    int run = 0;
    int g = y > 0 ? 1 : -1;
    for (int x = board.xCells - 1; x >= 0; --x) {
      const bool empty = !HasLetter(board, x, y);
      int& emptyAbove = E[Index(x)];
      if (empty) {
        ++emptyAbove;
        if (y == 0) ++R;
      } else if (y == 0 && board.yCells >= L) {
        if (R >= 1 && x >= 1 && HasLetter(board, x - 1, 0)) front.push_back({x, y, PlacementType::ShiftRight});
        if (T - R >= 1 && x < board.xCells - 1 && HasLetter(board, x + 1, 0)) {
          front.push_back({x, y, PlacementType::ShiftLeft});
        }
      }
      run = emptyAbove >= 1 && (y == 0 || HasLetter(board, x, y - 1)) ? run + 1 : 0;
      if (firstWord || !empty) {
        g = 1;
      } else if (g != -1) {
        ++g;
      }
      if (g != -1 && g <= L && run >= L) horizontals.push_back({x, y, PlacementType::Horizontal});
      if (!board.placedVerticals[Index(x)] && emptyAbove >= L && (!empty || (firstWord && y == 0))) {
        front.push_back({x, y, PlacementType::Vertical});
      }
    }
  }
  Candidates candidates;
  candidates.list.assign(front.rbegin(), front.rend());
  candidates.list.insert(candidates.list.end(), horizontals.begin(), horizontals.end());
  candidates.horizontals = static_cast<int>(horizontals.size());
  return candidates;
}

void PushJournal(Board& board) {
  UndoJournal journal;
  journal.id = ++board.lastJournalId;
  board.undos.push_back(std::move(journal));
}

void PlaceWordAt(Board& board, std::u16string_view word, const Placement& placement) {
  const int x = placement.x, y = placement.y;
  const int L = static_cast<int>(word.size());
  const bool horizontal = placement.type == PlacementType::Horizontal;
  switch (placement.type) {
    case PlacementType::Vertical: PushLettersUp(board, x, y, L); break;
    case PlacementType::ShiftRight: ShiftColumnsRight(board, x); break;
    case PlacementType::ShiftLeft: ShiftColumnsLeft(board, x); break;
    case PlacementType::Horizontal: break;
  }
  const bool forward = board.rand->Range(0, 2) == 1;
  for (int i = 0; i < L; ++i) {
    const int tx = horizontal ? x + i : x;
    const int ty = horizontal ? y : y + i;
    if (horizontal) PushLettersUp(board, tx, y, 1);
    SetCell(board, tx, ty, word[Index(forward ? i : L - 1 - i)]);
  }
  if (!horizontal) SetPlacedVertical(board, x, true);
  board.undos.back().placed = {std::u16string(word), placement, forward};
}

void UndoChanges(Board& board) {
  UndoJournal& journal = board.undos.back();
  for (const CellUndo& undo : journal.cells) board.grid[Index(undo.x)][Index(undo.y)] = undo.letter;
  for (const PVUndo& undo : journal.flags) board.placedVerticals[Index(undo.index)] = undo.value;
  board.undos.pop_back();
}

bool PlaceWords(Board& board, const std::vector<std::u16string>& words, size_t n) {
  if (n >= words.size()) return true;
  board.work += int64_t{board.xCells} * board.yCells;
  if (board.work > board.workLimit) {
    board.outOfWork = true;
    return false;
  }
  const std::u16string& word = words[n];
  Candidates candidates = GetPossibleStartingPlacements(board, static_cast<int>(word.size()), n == 0);
  std::vector<Placement>& P = candidates.list;
  if (P.empty()) return false;
  const int size = static_cast<int>(P.size());
  const int H = candidates.horizontals;
  int r = H;
  for (int i = 0; i < size; ++i) {
    int j;
    if (r == 0) {
      j = board.rand->Range(i, size);
    } else if (n % 2 == 0) {
      j = board.rand->Range(size - r, size);
      --r;
    } else {
      j = board.rand->Range(0, H);
    }
    std::swap(P[Index(i)], P[Index(j)]);
    PushJournal(board);
    PlaceWordAt(board, word, P[Index(i)]);
    if (PlaceWords(board, words, n + 1)) return true;
    UndoChanges(board);
    if (board.outOfWork) return false;
  }
  return false;
}

BoardData CreateBoardData(const Board& board) {
  BoardData data = EmptyBoard(board.yCells, board.xCells);
  for (int r = 0; r < data.rows; ++r) {
    for (int c = 0; c < data.cols; ++c) data.At(r, c) = LetterAt(board, c, r);
  }
  for (int c = data.cols - 1; c >= 0; --c) {
    if (data.rows > 0 && data.At(0, c) != kEmptyCell) continue;
    for (auto& row : data.board) row.erase(row.begin() + c);
    --data.cols;
  }
  for (int r = data.rows - 1; r >= 0; --r) {
    const auto& row = data.board[Index(r)];
    if (std::any_of(row.begin(), row.end(), [](char16_t c) { return c != kEmptyCell; })) break;
    data.board.pop_back();
    --data.rows;
  }
  return data;
}

}  // namespace vajeh::levels
