/*
 * Makes empty boards and converts boards to and from lines of text. Pictures run from the top down
 * while row 0 is the bottom, so both picture functions reverse the row order.
 */
#include "levels/BoardData.h"

#include <algorithm>

namespace vajeh::levels {

BoardData EmptyBoard(int rows, int cols) {
  BoardData data;
  // Negative sizes become 0, so rows and cols agree with the vectors allocated below.
  data.rows = std::max(rows, 0);
  data.cols = std::max(cols, 0);
  data.board.assign(static_cast<size_t>(data.rows), std::vector<char16_t>(static_cast<size_t>(data.cols), kEmptyCell));
  return data;
}

BoardData BoardFromPicture(const std::vector<std::u16string_view>& topDown) {
  size_t cols = 0;
  for (std::u16string_view row : topDown) cols = std::max(cols, row.size());
  // The longest line sets the width, and shorter lines are filled up with empty cells on the
  // right.
  BoardData data = EmptyBoard(static_cast<int>(topDown.size()), static_cast<int>(cols));
  for (size_t i = 0; i < topDown.size(); ++i) {
    // Of three lines, the first fills row 2 and the last row 0.
    std::vector<char16_t>& row = data.board[topDown.size() - 1 - i];
    for (size_t c = 0; c < topDown[i].size(); ++c) row[c] = topDown[i][c] == u'-' ? kEmptyCell : topDown[i][c];
  }
  return data;
}

std::vector<std::u16string> RowStrings(const BoardData& board) {
  std::vector<std::u16string> rows;
  for (const std::vector<char16_t>& row : board.board) {
    std::u16string text(row.begin(), row.end());
    std::replace(text.begin(), text.end(), kEmptyCell, u'-');
    rows.push_back(std::move(text));
  }
  return rows;
}

std::vector<std::u16string> BoardPicture(const BoardData& board) {
  std::vector<std::u16string> rows = RowStrings(board);
  std::reverse(rows.begin(), rows.end());
  return rows;
}

}  // namespace vajeh::levels
