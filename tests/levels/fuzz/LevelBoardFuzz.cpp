// Feeds arbitrary bytes to the level-file parser as one level file, and the words
// it reads to board generation at the size the game asks for at level start. None
// of it may crash or hang, and a board that comes back must be a board of those
// words: as many letters of each kind, stacked from the bottom row, no empty
// column or top row, within the largest board.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "levels/BoardCreator.h"
#include "levels/LevelData.h"
#include "levels/LevelPlayability.h"
#include "levels/LevelTypes.h"

namespace {

using vajeh::levels::BoardCreator;
using vajeh::levels::BoardData;
using vajeh::levels::kEmptyCell;

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

std::map<char16_t, size_t> LetterCounts(const std::vector<std::u16string>& words) {
  std::map<char16_t, size_t> counts;
  for (const std::u16string& word : words) {
    for (char16_t c : word) ++counts[c];
  }
  return counts;
}

void RequireBoardOf(const BoardData& board, const std::vector<std::u16string>& words) {
  Require(board.rows >= 0 && board.rows <= BoardCreator::kMaxBoardSide);
  Require(board.cols >= 0 && board.cols <= BoardCreator::kMaxBoardSide);
  Require(board.board.size() == static_cast<size_t>(board.rows));
  std::map<char16_t, size_t> counts;
  for (int c = 0; c < board.cols; ++c) {
    Require(board.At(0, c) != kEmptyCell);
    bool above = false;
    for (int r = 0; r < board.rows; ++r) {
      const char16_t letter = board.At(r, c);
      if (letter == kEmptyCell) {
        above = true;
        continue;
      }
      Require(!above);
      ++counts[letter];
    }
  }
  if (board.rows > 0) {
    const auto& top = board.board.back();
    Require(std::any_of(top.begin(), top.end(), [](char16_t c) { return c != kEmptyCell; }));
  }
  Require(counts == LetterCounts(words));
}

// The texts the game shows for a level, through both display paths of the hint.
void ShowTexts(vajeh::levels::LevelData& level) {
  const int type = level.LevelType();
  vajeh::levels::StartCaption(type, level.Writer().value_or(u""));
  vajeh::levels::CompletionCaption(type);
  for (int number : {vajeh::levels::kLastPreshapedLevel, vajeh::levels::kLastPreshapedLevel + 1}) {
    vajeh::levels::HintForDisplay(number, type, level.Hint());
    vajeh::levels::AnswerForDisplay(number, level.LevelAnsware());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Every attempt after the first logs a warning; the target's speed matters more.
  engine::Log::SetStderrEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vajeh::levels;
  LevelData level(TextAsset::FromText("fuzz", std::string(reinterpret_cast<const char*>(data), size)), 1);
  const std::optional<std::string> unplayable = UnplayableReason(level);
  ShowTexts(level);
  const std::vector<std::u16string> words = level.Words();
  Require(level.MaxWordLength() == PreferredBoardSize(words).cols);

  const BoardSize preferred = PreferredBoardSize(words);
  const std::optional<std::string> refused = BoardCreator::RefusalReason(words, preferred.rows, preferred.cols);
  Require(!unplayable || level.LoadError() || words.empty() || refused);
  // The draws follow the input, so a crash found is found again from its file.
  uint32_t seed = 2166136261u;
  for (size_t i = 0; i < size; ++i) seed = (seed ^ data[i]) * 16777619u;
  SeededRandom rand(seed);
  GenerationReport report;
  const std::optional<BoardData> board = BoardCreator::Create(words, preferred.rows, preferred.cols, rand, &report);
  if (refused) {
    Require(!board && report.attempts == 0 && report.refused == refused);
    return 0;
  }
  Require(report.attempts >= 1);
  if (board) {
    RequireBoardOf(*board, words);
    Require(report.placements.size() == words.size());
  }
  return 0;
}
