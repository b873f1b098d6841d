#pragma once
// A board of letters: board[r][c], row 0 at the bottom, column 0 at the left,
// U+0000 for an empty cell.

#include <string>
#include <string_view>
#include <vector>

namespace vajeh::levels {

constexpr char16_t kEmptyCell = u'\0';

struct BoardData {
  int rows = 0;
  int cols = 0;
  std::vector<std::vector<char16_t>> board;

  char16_t At(int row, int col) const { return board[static_cast<size_t>(row)][static_cast<size_t>(col)]; }
  char16_t& At(int row, int col) { return board[static_cast<size_t>(row)][static_cast<size_t>(col)]; }
  bool Contains(int row, int col) const { return row >= 0 && row < rows && col >= 0 && col < cols; }
  bool operator==(const BoardData&) const = default;
};

BoardData EmptyBoard(int rows, int cols);

// Pictures of boards, one string per row with '-' for an empty cell, for tests,
// tools and logs. A picture lists rows from the top down; row strings from row 0 up.
BoardData BoardFromPicture(const std::vector<std::u16string_view>& topDown);
std::vector<std::u16string> BoardPicture(const BoardData& board);
std::vector<std::u16string> RowStrings(const BoardData& board);

}  // namespace vajeh::levels
