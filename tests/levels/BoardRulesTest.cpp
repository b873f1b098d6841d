#include <gtest/gtest.h>

#include "levels/BoardRules.h"

namespace vajeh::levels {
namespace {

using Rows = std::vector<std::u16string>;

struct RemoveCase {
  const char* name;
  std::vector<std::u16string_view> before;  // top row first
  std::vector<CellPos> word;
  Rows after;
  size_t shifts;  // letters moved sideways
};

class RemoveFoundWordTest : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(RemoveFoundWordTest, EmptiesDropsAndCloses) {
  const RemoveCase& c = GetParam();
  BoardData board = BoardFromPicture(c.before);
  FoundWordMoves moves = RemoveFoundWord(board, c.word);
  EXPECT_EQ(BoardPicture(board), c.after);
  EXPECT_EQ(moves.shifts.size(), c.shifts);
  EXPECT_EQ(board.rows, static_cast<int>(c.before.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveFoundWordTest,
    ::testing::Values(
        // Row 2 of columns 1 to 3: the tiles above drop one row; no column test.
        RemoveCase{"HorizontalWordAboveTheFloor",
                   {u"-pq--", u"-xyz-", u"abcde", u"fghij"},
                   {{2, 1}, {2, 2}, {2, 3}},
                   {u"-----", u"-pq--", u"abcde", u"fghij"},
                   0},
        RemoveCase{"VerticalWordInTheMiddleOfAColumn",
                   {u"-d-", u"-c-", u"-b-", u"xay"},
                   {{1, 1}, {2, 1}},
                   {u"---", u"---", u"-d-", u"xay"},
                   0},
        // More empty columns right of the block than left: the columns left of the gap move right.
        RemoveCase{"GapClosesTowardsTheRight", {u"ab----", u"cde---"}, {{0, 1}, {1, 1}}, {u"-a----", u"-ce---"}, 2},
        RemoveCase{"GapClosesToTheLeftWhenTheLeftHasMore", {u"-ab-", u"-cde"}, {{0, 2}, {1, 2}}, {u"-a--", u"-ce-"}, 1},
        // On a tie the columns right of the gap move left.
        RemoveCase{"GapClosesToTheLeftOnATie", {u"-a-b-", u"-cde-"}, {{0, 2}}, {u"-ab--", u"-ce--"}, 2},
        // The middle column keeps a letter, which drops; the two emptied columns close in one pass.
        RemoveCase{"TwoGapsCloseInOnePass", {u"a-b-c", u"fghij"}, {{0, 1}, {0, 2}, {0, 3}}, {u"a-c--", u"fbj--"}, 3},
        RemoveCase{"WordAtTheEdgeLeavesNoGap", {u"--b", u"acd"}, {{0, 0}}, {u"--b", u"-cd"}, 0},
        RemoveCase{"PositionsOutsideTheBoardAreLeftOut", {u"ab"}, {{0, 5}, {-1, 0}, {0, 1}}, {u"a-"}, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(BoardRules, DropsStopAtTheFirstEmptyCell) {
  BoardData board = BoardFromPicture({u"c", u"-", u"b", u"a", u"-"});
  std::vector<CellMove> moves = DropLetters(board, 0, 1, 1);
  EXPECT_EQ(moves, (std::vector<CellMove>{{{1, 0}, {0, 0}}, {{2, 0}, {1, 0}}}));
  EXPECT_EQ(BoardPicture(board), (Rows{u"c", u"-", u"-", u"b", u"a"}));
  EXPECT_TRUE(DropLetters(board, 3, 1, 1).empty());
  EXPECT_TRUE(DropLetters(board, 0, 0, 1).empty());
}

TEST(BoardRules, GapTestNeedsAnEmptyColumnInsideTheBlock) {
  struct Case {
    std::u16string_view floor;
    std::optional<std::pair<int, int>> gap;
  };
  for (const Case& c : {Case{u"-a-b-", std::pair{1, 3}}, Case{u"ab---", std::nullopt}, Case{u"-----", std::nullopt},
                        Case{u"--a--", std::nullopt}, Case{u"a--bc", std::pair{0, 4}}}) {
    std::optional<ColumnGap> gap = IsShiftNeeded(BoardFromPicture({c.floor}));
    ASSERT_EQ(gap.has_value(), c.gap.has_value());
    if (gap) {
      EXPECT_EQ(std::pair(gap->first, gap->last), *c.gap);
    }
  }
}

}  // namespace
}  // namespace vajeh::levels
