#pragma once
// Helpers shared by the board tests: working boards from pictures, and a log catcher.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "levels/BoardData.h"
#include "levels/WorkingBoard.h"

namespace vajeh::levels::testing {

// A working board from a picture (top row first, '-' empty).
inline Board WorkingBoardFromPicture(const std::vector<std::u16string_view>& topDown, RandomSource& rand) {
  BoardData data = BoardFromPicture(topDown);
  Board board = CreateBoard(data.rows, data.cols, rand);
  for (int x = 0; x < data.cols; ++x) {
    for (int y = 0; y < data.rows; ++y) board.grid[static_cast<size_t>(x)][static_cast<size_t>(y)] = data.At(y, x);
  }
  return board;
}

// The working board as a picture, top row first.
inline std::vector<std::u16string> Picture(const Board& board) {
  BoardData data = EmptyBoard(board.yCells, board.xCells);
  for (int x = 0; x < board.xCells; ++x) {
    for (int y = 0; y < board.yCells; ++y) data.At(y, x) = board.grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
  }
  return BoardPicture(data);
}

// Collects log lines of one level while alive, from any thread.
class LogCatcher {
 public:
  explicit LogCatcher(engine::LogLevel level) : level_(level) {
    engine::Log::SetStderrEnabled(false);
    id_ = engine::Log::Subscribe([this](engine::LogLevel l, std::string_view line) {
      if (l != level_) return;
      std::lock_guard lock(mutex_);
      lines_.emplace_back(line);
    });
  }
  ~LogCatcher() {
    engine::Log::Unsubscribe(id_);
    engine::Log::SetStderrEnabled(true);
  }
  std::vector<std::string> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  engine::LogLevel level_;
  int id_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace vajeh::levels::testing
