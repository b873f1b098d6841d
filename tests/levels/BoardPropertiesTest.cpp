// Properties of generated boards over many seeded random word lists: the shape
// of every board, and that finding the words in the reverse order of their
// placement, with the grid's drop and column-closing rules, empties the board.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "levels/BoardCreator.h"
#include "levels/BoardRules.h"
#include "tests/levels/BoardTestUtil.h"

namespace vajeh::levels {
namespace {

using Words = std::vector<std::u16string>;

// Gives one to eight distinct words of one to seven letters, as the upper bounds of Range are
// exclusive. Duplicates are drawn again instead of being counted. With just the letters a to f the
// words share many letters, which makes look-alike positions on the board common.
Words RandomWords(SeededRandom& rand) {
  std::set<std::u16string> seen;
  Words words;
  const int count = rand.Range(1, 9);
  while (static_cast<int>(words.size()) < count) {
    std::u16string word;
    const int length = rand.Range(1, 8);
    for (int i = 0; i < length; ++i) word.push_back(static_cast<char16_t>(u'a' + rand.Range(0, 6)));
    if (seen.insert(word).second) words.push_back(word);
  }
  return words;
}

::testing::AssertionResult HasGeneratedShape(const BoardData& board) {
  // Has to come first: an empty board has no floor to read and no last row for back().
  if (board.rows == 0 || board.cols == 0) return ::testing::AssertionSuccess();
  for (int c = 0; c < board.cols; ++c) {
    if (board.At(0, c) == kEmptyCell) return ::testing::AssertionFailure() << "column " << c << " has an empty bottom";
    bool above = false;
    for (int r = 0; r < board.rows; ++r) {
      // Walks up from the floor. Once an empty cell has been seen, a letter higher in the same
      // column means a gap. For "a", empty, "b" the failure is reported at row 2.
      if (board.At(r, c) == kEmptyCell)
        above = true;
      else if (above)
        return ::testing::AssertionFailure() << "column " << c << " has a gap below row " << r;
    }
  }
  const auto& top = board.board.back();
  if (std::all_of(top.begin(), top.end(), [](char16_t ch) { return ch == kEmptyCell; })) {
    return ::testing::AssertionFailure() << "the top row is empty";
  }
  return ::testing::AssertionSuccess();
}

bool IsEmpty(const BoardData& board) {
  for (const auto& row : board.board) {
    if (std::any_of(row.begin(), row.end(), [](char16_t c) { return c != kEmptyCell; })) return false;
  }
  return true;
}

// The cells of a placed word with its columns moved by `offset` (the block of
// columns floats as the board is trimmed and gaps close), if the word stands there.
std::optional<std::vector<CellPos>> FindPlaced(const BoardData& board, const PlacedWord& placed, int offset) {
  const int L = static_cast<int>(placed.word.size());
  const bool horizontal = placed.placement.type == PlacementType::Horizontal;
  std::vector<CellPos> cells;
  for (int i = 0; i < L; ++i) {
    CellPos pos{placed.placement.y + (horizontal ? 0 : i), placed.placement.x + offset + (horizontal ? i : 0)};
    // A backwards word is read from its end: for "abc" the lowest or leftmost cell must hold "c".
    const char16_t letter = placed.word[static_cast<size_t>(placed.forward ? i : L - 1 - i)];
    // The bounds test must come before At, because the caller tries offsets that push the word off
    // the board.
    if (!board.Contains(pos.row, pos.col) || board.At(pos.row, pos.col) != letter) return std::nullopt;
    cells.push_back(pos);
  }
  return cells;
}

// Searches with backtracking for a way to find the words from last placed to first. A word may
// match at several offsets, and a wrong match can block an earlier word, so each try works on its
// own copy. `remaining` is the number of words still to be found.
bool RemoveInReverse(const BoardData& board, const std::vector<PlacedWord>& placements, size_t remaining) {
  if (remaining == 0) return IsEmpty(board);
  const PlacedWord& placed = placements[remaining - 1];
  // Moves the word's first column from -1 to placement.x + cols, which covers the whole board
  // whatever its columns have shifted by.
  for (int offset = -placed.placement.x - 1; offset <= board.cols; ++offset) {
    std::optional<std::vector<CellPos>> cells = FindPlaced(board, placed, offset);
    if (!cells) continue;
    BoardData next = board;
    RemoveFoundWord(next, *cells);
    if (RemoveInReverse(next, placements, remaining - 1)) return true;
  }
  return false;
}

struct SizeRule {
  const char* name;
  BoardSize (*size)(const Words&);
};

class GeneratedBoards : public ::testing::TestWithParam<SizeRule> {};

TEST_P(GeneratedBoards, HaveTheirShapeAndEmptyWhenFoundInReverse) {
  // Keeps the warnings about expected retries out of the test output.
  testing::LogCatcher retries(engine::LogLevel::Warning);
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SeededRandom listRand(seed);
    const Words words = RandomWords(listRand);
    const BoardSize size = GetParam().size(words);
    // The list and the board use separate sources with the same seed, so the seed in the trace is
    // enough to repeat a failure.
    SeededRandom rand(seed);
    GenerationReport report;
    std::optional<BoardData> board = BoardCreator::Create(words, size.rows, size.cols, rand, &report);
    ASSERT_TRUE(board);
    ASSERT_TRUE(HasGeneratedShape(*board));
    // Placements of failed attempts must not pile up in the report: it holds one per word, in list
    // order, which the removal in reverse relies on.
    ASSERT_EQ(report.placements.size(), words.size());
    for (size_t i = 0; i < words.size(); ++i) ASSERT_EQ(report.placements[i].word, words[i]);
    ASSERT_TRUE(RemoveInReverse(*board, report.placements, report.placements.size()));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, GeneratedBoards,
    ::testing::Values(SizeRule{"LevelStart", [](const Words& w) { return PreferredBoardSize(w); }},
                      // Square boards of the longest word make the search retry larger and shift columns more.
                      SizeRule{"Square",
                               [](const Words& w) {
                                 const int side = PreferredBoardSize(w).cols;
                                 return BoardSize{side, side};
                               }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace vajeh::levels
