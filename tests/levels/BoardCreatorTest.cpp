/*
 * Exercises board generation from the outside in: whole boards made by Create, then the candidate
 * list, single placements with their undo, and the working board beneath. Results depend on a
 * random source, so the tests pass in a seeded, recording or scripted one and can expect exact
 * boards. Create tries a size, warns and grows both sides by one on failure, and ends with either
 * a trimmed board or an error line. Working boards are written as pictures with the top row first
 * and '-' for an empty cell, while placements count y upwards from the floor.
 */
#include <gtest/gtest.h>

#include <set>

#include "levels/BoardCreator.h"
#include "tests/levels/BoardTestUtil.h"

namespace vajeh::levels {
namespace {

using testing::LogCatcher;
using testing::Picture;
using testing::WorkingBoardFromPicture;
using Words = std::vector<std::u16string>;
using Rows = std::vector<std::u16string>;

// Short forms that keep the expected candidate lists readable. x is the column from the left and y
// the row from the floor, so y 0 is the last line of a picture.
Placement V(int x, int y) { return {x, y, PlacementType::Vertical}; }
Placement H(int x, int y) { return {x, y, PlacementType::Horizontal}; }
Placement SL(int x, int y) { return {x, y, PlacementType::ShiftLeft}; }
Placement SR(int x, int y) { return {x, y, PlacementType::ShiftRight}; }

// The requested 4x4 is not kept: with no words the result is a board of 0x0, which is still a
// success and not nullopt.
TEST(BoardCreator, EmptyWordListGivesAnEmptyBoard) {
  SeededRandom rand(1);
  std::optional<BoardData> board = BoardCreator::Create({}, 4, 4, rand);
  ASSERT_TRUE(board);
  EXPECT_EQ(board->rows, 0);
  EXPECT_EQ(board->cols, 0);
  EXPECT_TRUE(board->board.empty());
}

// The board is trimmed to the word, so 6x5 shrinks to 1x4. Twenty fixed seeds are tried because
// the direction is drawn at random, and the set at the end must hold both readings. As the seeds
// are fixed, the outcome is the same on each run.
TEST(BoardCreator, SingleWordLiesOnTheFloorInEitherDirection) {
  std::set<std::u16string> seen;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SeededRandom rand(seed);
    GenerationReport report;
    std::optional<BoardData> board = BoardCreator::Create({u"abcd"}, 6, 5, rand, &report);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->rows, 1);
    ASSERT_EQ(board->cols, 4);
    seen.insert(RowStrings(*board)[0]);
    // Word 0 is even-numbered: its first try is a horizontal candidate, which always works.
    ASSERT_EQ(report.placements.size(), 1u);
    EXPECT_EQ(report.placements[0].placement.type, PlacementType::Horizontal);
  }
  EXPECT_EQ(seen, (std::set<std::u16string>{u"abcd", u"dcba"}));
}

// Four letters cannot lie across two columns, so the horizontal tries that an even-numbered word
// makes first have nothing to offer and the word must stand. The unused second column is trimmed
// away. Either direction is accepted, since the seed decides it.
TEST(BoardCreator, SingleWordOnANarrowBoardStandsInOneColumn) {
  SeededRandom rand(3);
  std::optional<BoardData> board = BoardCreator::Create({u"abcd"}, 4, 2, rand);
  ASSERT_TRUE(board);
  EXPECT_EQ(board->cols, 1);
  EXPECT_EQ(board->rows, 4);
  Rows rows = RowStrings(*board);
  EXPECT_TRUE(rows == (Rows{u"a", u"b", u"c", u"d"}) || rows == (Rows{u"d", u"c", u"b", u"a"}));
}

TEST(BoardCreator, GrowsBothSidesUntilTheWordsFitAndWarnsEachTime) {
  LogCatcher warnings(engine::LogLevel::Warning);
  SeededRandom rand(1);
  GenerationReport report;
  std::optional<BoardData> board = BoardCreator::Create({u"abcde"}, 2, 2, rand, &report);
  ASSERT_TRUE(board);
  // Five letters need a side of 5: 2x2, 3x3 and 4x4 fail and 5x5 succeeds, which makes four
  // attempts and three warnings. The report gives the size of the attempt that worked.
  EXPECT_EQ(report.attempts, 4);
  EXPECT_EQ(report.rows, 5);
  EXPECT_EQ(report.cols, 5);
  // The lines are compared whole, so any change to the wording or spacing of the log message has
  // to be made here too.
  EXPECT_EQ(warnings.lines(),
            (std::vector<std::string>{
                "[BoardCreator] Could not create valid board with rows:2 cols:2... Trying again with rows:3 cols3",
                "[BoardCreator] Could not create valid board with rows:3 cols:3... Trying again with rows:4 cols4",
                "[BoardCreator] Could not create valid board with rows:4 cols:4... Trying again with rows:5 cols5"}));
}

TEST(BoardCreator, GivesUpAfterAThousandAttempts) {
  LogCatcher errors(engine::LogLevel::Error);
  LogCatcher warnings(engine::LogLevel::Warning);
  SeededRandom rand(1);
  // The boards grow from nothing to 2x2, which cannot hold four words of two letters.
  EXPECT_EQ(BoardCreator::Create({u"ab", u"cd", u"ef", u"gh"}, -997, -997, rand), std::nullopt);
  // One fewer than the attempts: the last failure has no larger board to announce and logs the
  // error instead.
  EXPECT_EQ(warnings.lines().size(), 999u);
  EXPECT_EQ(errors.lines(), (std::vector<std::string>{"[BoardCreator] Failed creating a board with teh given input"}));
}

TEST(BoardCreator, StopsGrowingAtTheLargestBoard) {
  LogCatcher errors(engine::LogLevel::Error);
  LogCatcher warnings(engine::LogLevel::Warning);
  SeededRandom rand(1);
  GenerationReport report;
  // 70 words of 60 letters need more cells than a 64x64 board has.
  const Words words(70, std::u16string(60, u'a'));
  EXPECT_EQ(BoardCreator::Create(words, 60, 60, rand, &report), std::nullopt);
  // Sides 60, 61, 62, 63 and 64 are tried. Growth stops at 64 long before the limit of a thousand
  // attempts.
  EXPECT_EQ(report.attempts, 5);
  ASSERT_EQ(warnings.lines().size(), 4u);
  EXPECT_EQ(warnings.lines().back(),
            "[BoardCreator] Could not create valid board with rows:63 cols:63... Trying again with rows:64 cols64");
  EXPECT_EQ(errors.lines(), (std::vector<std::string>{"[BoardCreator] Failed creating a board with teh given input"}));
}

// These inputs are turned down before the search starts. RefusalReason gives the text by itself,
// and Create must put the same text in the report and in its one error line.
TEST(BoardCreator, RefusesWordsNoBoardItMayTryCanHoldWithoutAnAttempt) {
  struct Case {
    const char* what;
    Words words;
    int rows, cols;
    std::string reason;
  };
  // Control characters appear as U+FFFD in the message, with the code point named after it. The
  // string with U+0000 is built with an explicit length, because a plain literal would end at the
  // zero. The -3000 case cannot reach a side of one within a thousand attempts, so its largest
  // board is 0x0 and even two letters are too many.
  const Case cases[] = {
      {"empty-cell mark",
       {u"ab", std::u16string(u"c\0d", 3)},
       4,
       4,
       "the word \"c\uFFFDd\" holds U+0000, which no cell can take"},
      {"tab", {u"a\tb"}, 4, 4, "the word \"a\uFFFDb\" holds U+0009, which no cell can take"},
      {"next line", {u"ab\u0085"}, 4, 4, "the word \"ab\uFFFD\" holds U+0085, which no cell can take"},
      {"delete", {u"\u007F"}, 4, 4, "the word \"\uFFFD\" holds U+007F, which no cell can take"},
      {"longer than the ceiling",
       {u"ab", std::u16string(65, u'x')},
       10,
       10,
       "the word \"" + std::string(65, 'x') +
           "\" has 65 letters, more than fit on the largest board it may get, 64x64"},
      {"longer than boards that stay small",
       {u"ab"},
       -3000,
       -3000,
       "the word \"ab\" has 2 letters, more than fit on the largest board it may get, 0x0"},
      {"starts above the ceiling", Words(70, u"ab"), 70, 2,
       "the board would start at 70x2, above the largest of 64x64"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCatcher errors(engine::LogLevel::Error);
    LogCatcher warnings(engine::LogLevel::Warning);
    SeededRandom rand(1);
    GenerationReport report;
    EXPECT_EQ(BoardCreator::Create(c.words, c.rows, c.cols, rand, &report), std::nullopt);
    EXPECT_EQ(BoardCreator::RefusalReason(c.words, c.rows, c.cols), c.reason);
    EXPECT_EQ(report.refused, c.reason);
    // Zero attempts and no warnings show that the refusal came before any board was tried, unlike
    // a search that fails.
    EXPECT_EQ(report.attempts, 0);
    EXPECT_TRUE(warnings.lines().empty());
    EXPECT_EQ(errors.lines(), std::vector<std::string>{"[BoardCreator] Cannot create a board: " + c.reason});
  }
  // Nothing to place fits any board.
  EXPECT_EQ(BoardCreator::RefusalReason({}, 5000, 5000), std::nullopt);
  // This overload takes a seed in place of a random source. The ceiling of 64 does not apply to an
  // empty list, even at 5000x5000.
  EXPECT_EQ(BoardCreator::Create({}, 5000, 5000, 1), EmptyBoard(0, 0));
  // The largest side and any letters, surrogates included, are taken.
  EXPECT_EQ(BoardCreator::RefusalReason({std::u16string(64, u'x'), u"\U0001F600", u"\u00A0"}, 10, 10), std::nullopt);
}

TEST(BoardCreator, AFixedSeedGivesTheSameBoardAndItsDrawsReplayIt) {
  const Words words = {u"سیب", u"انار", u"موز", u"هلو", u"گیلاس"};
  const BoardSize size = PreferredBoardSize(words);
  SeededRandom first(42), second(42);
  // Wraps the first source and keeps a list of its draws. The comparison with the plain second
  // source then shows that recording does not disturb the sequence.
  RecordingRandom recording(first);
  std::optional<BoardData> board = BoardCreator::Create(words, size.rows, size.cols, recording);
  ASSERT_TRUE(board);
  EXPECT_EQ(BoardCreator::Create(words, size.rows, size.cols, second), board);
  EXPECT_EQ(BoardCreator::Create(words, size.rows, size.cols, 42), board);
  EXPECT_EQ(BoardCreator::Create(words, size.rows, size.cols, 0), BoardCreator::Create(words, size.rows, size.cols, 0))
      << "seed 0 is a seed like any other";

  // Replays the recorded draws. diverged() would report that Create asked for a different draw
  // than the script holds, and finished() shows that the script was used up, so the replay made
  // the same decisions from start to end.
  ScriptedRandom scripted(recording.draws());
  EXPECT_EQ(BoardCreator::Create(words, size.rows, size.cols, scripted), board);
  EXPECT_FALSE(scripted.diverged());
  EXPECT_TRUE(scripted.finished());
}

TEST(BoardCreator, FollowsAFixedSequenceOfDraws) {
  // "ab" on 2x2: candidates [V(0,0), V(1,0), H(0,0)] with one horizontal. The
  // even word draws from the end of the list first, then the direction.
  ScriptedRandom forwards({{2, 3, 2}, {0, 2, 1}});
  EXPECT_EQ(RowStrings(*BoardCreator::Create({u"ab"}, 2, 2, forwards)), (Rows{u"ab"}));
  ScriptedRandom backwards({{2, 3, 2}, {0, 2, 0}});
  EXPECT_EQ(RowStrings(*BoardCreator::Create({u"ab"}, 2, 2, backwards)), (Rows{u"ba"}));
  EXPECT_FALSE(forwards.diverged() || backwards.diverged());
}

// The columns equal the longest word. The rows here agree with the larger of the word count and
// the longest word plus two: max(3, 7 + 2) = 9 and max(12, 2 + 2) = 12.
TEST(BoardCreator, PreferredSizeFollowsWordsAndLongestWord) {
  EXPECT_EQ(PreferredBoardSize({u"abc", u"abcdefg", u"ab"}).rows, 9);
  EXPECT_EQ(PreferredBoardSize({u"abc", u"abcdefg", u"ab"}).cols, 7);
  Words many(12, u"ab");
  EXPECT_EQ(PreferredBoardSize(many).rows, 12);
}

TEST(Candidates, OrderedVerticalAndShiftsFirstThenHorizontals) {
  SeededRandom rand(1);
  Board board = WorkingBoardFromPicture({u"-----", u"-----", u"-abc-"}, rand);
  Candidates c = GetPossibleStartingPlacements(board, 2, false);
  // Shifts are listed only where the new column ends up between two lettered ones: SL(1,0) moves
  // "a" to column 0 and leaves "b" to the right of the word. Columns 0 and 4 have no vertical
  // entry, as a later word must touch the letters already there. The horizontals run from right to
  // left, and each covers at least one letter.
  EXPECT_EQ(c.list, (std::vector<Placement>{V(1, 0), SL(1, 0), V(2, 0), SL(2, 0), SR(2, 0), V(3, 0), SR(3, 0), H(3, 0),
                                            H(2, 0), H(1, 0), H(0, 0)}));
  // The count marks where the horizontals begin: the last 4 entries of the list. Drawing by
  // direction depends on this split, so order and count must change together.
  EXPECT_EQ(c.horizontals, 4);
}

TEST(Candidates, RulesForRowsAboveTheFloor) {
  SeededRandom rand(1);
  Board board = WorkingBoardFromPicture({u"----", u"-b--", u"-ac-"}, rand);
  board.placedVerticals[1] = true;
  // Row 1: a horizontal word needs a letter among its cells and something under
  // each; column 1 has had its vertical word.
  EXPECT_EQ(GetPossibleStartingPlacements(board, 2, false).list,
            (std::vector<Placement>{SL(1, 0), V(2, 0), SR(2, 0), H(1, 1), H(2, 0), H(1, 0), H(0, 0)}));
  // The first word may lie anywhere along the floor, and stand on an empty floor cell.
  Board empty = WorkingBoardFromPicture({u"---", u"---"}, rand);
  EXPECT_EQ(GetPossibleStartingPlacements(empty, 2, true).list,
            (std::vector<Placement>{V(0, 0), V(1, 0), V(2, 0), H(1, 0), H(0, 0)}));
  // A later word needs a letter to touch, which an empty board cannot give, and three letters
  // cannot stand in two rows either.
  EXPECT_TRUE(GetPossibleStartingPlacements(empty, 3, false).list.empty());
}

// One placement of "xy" with the board before and after it. The name becomes part of the test
// name, so it has to be unique and made of letters and digits.
struct PlaceCase {
  const char* name;
  std::vector<std::u16string_view> before;
  std::vector<bool> placedVerticals;
  Placement placement;
  // The value returned for the direction draw. 1 puts "x" on the cell of the placement and runs up
  // or to the right; 0 puts "y" there.
  int direction;
  Rows after;
  // Vertical and shift placements mark their own column. A shift also carries the marks of the
  // moved columns along, so {0,0,1,0} becomes {0,0,1,1} after SR(2,0). A horizontal word leaves
  // the marks alone.
  std::vector<bool> placedAfter;
};

class PlaceWordAtTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceWordAtTest, PlacesAndUndoesExactly) {
  const PlaceCase& c = GetParam();
  // PlaceWordAt has no random argument and draws from the source the board was created with, so
  // that source must outlive the board. The script allows exactly one kind of draw, a direction
  // from 0 to 1.
  ScriptedRandom rand({{0, 2, c.direction}});
  Board board = WorkingBoardFromPicture(c.before, rand);
  board.placedVerticals = c.placedVerticals;
  const Rows before = Picture(board);
  // Opens the journal entry that the placement writes its changes to. It has to come before
  // PlaceWordAt, as UndoChanges goes back to this point.
  PushJournal(board);
  PlaceWordAt(board, u"xy", c.placement);
  EXPECT_EQ(Picture(board), c.after);
  EXPECT_EQ(board.placedVerticals, c.placedAfter);
  EXPECT_FALSE(rand.diverged());

  std::set<std::pair<int, int>> keys;
  // A cell may be recorded once per journal entry. With a second record holding an already changed
  // letter, the result of undoing would depend on the order of replay.
  for (const CellUndo& undo : board.undos.back().cells) EXPECT_TRUE(keys.insert({undo.x, undo.y}).second);
  UndoChanges(board);
  EXPECT_EQ(Picture(board), before);
  EXPECT_EQ(board.placedVerticals, c.placedVerticals);
  // Undoing also removes the journal entry, so pushes and undos stay paired through the search.
  EXPECT_TRUE(board.undos.empty());
}

// In the first case "a" and "b" rise from rows 0 and 1 to rows 2 and 3 to make room for the two
// letters. In the shift cases only the column on one side moves: SR(2,0) takes "b" from column 2
// to 3 and stands "xy" in the freed column 2.
INSTANTIATE_TEST_SUITE_P(Cases, PlaceWordAtTest,
                         ::testing::Values(PlaceCase{"VerticalForwardsPushesTheStackUp",
                                                     {u"-", u"-", u"b", u"a"},
                                                     {false},
                                                     V(0, 0),
                                                     1,
                                                     {u"b", u"a", u"y", u"x"},
                                                     {true}},
                                           PlaceCase{"VerticalBackwardsUnderTheTopLetter",
                                                     {u"--", u"--", u"b-", u"a-"},
                                                     {false, false},
                                                     V(0, 1),
                                                     0,
                                                     {u"b-", u"x-", u"y-", u"a-"},
                                                     {true, false}},
                                           PlaceCase{"HorizontalPushesEachColumnByOne",
                                                     {u"---", u"a--", u"bc-"},
                                                     {false, true, false},
                                                     H(0, 0),
                                                     1,
                                                     {u"a--", u"bc-", u"xy-"},
                                                     {false, true, false}},
                                           PlaceCase{"ShiftRightOpensAColumn",
                                                     {u"----", u"-ab-"},
                                                     {false, false, true, false},
                                                     SR(2, 0),
                                                     1,
                                                     {u"--y-", u"-axb"},
                                                     {false, false, true, true}},
                                           PlaceCase{"ShiftLeftOpensAColumn",
                                                     {u"----", u"-ab-"},
                                                     {false, true, false, false},
                                                     SL(1, 0),
                                                     0,
                                                     {u"-x--", u"ayb-"},
                                                     {true, true, false, false}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Asking for row 4 of a two-row board makes it five rows high. All columns must grow, not just the
// one asked for, because other code indexes the grid as a full rectangle.
TEST(WorkingBoard, GetCellAddsRowsWhenAskedAboveTheTop) {
  SeededRandom rand(1);
  Board board = CreateBoard(2, 3, rand);
  EXPECT_EQ(GetCell(board, 1, 4), kEmptyCell);
  EXPECT_EQ(board.yCells, 5);
  for (const auto& column : board.grid) EXPECT_EQ(column.size(), 5u);
}

TEST(WorkingBoard, ASearchThatRunsOutOfWorkGivesUpAndLeavesTheBoardAsItWas) {
  // Twelve one-letter words go almost anywhere on 6x6, and the last word fits
  // nowhere: without a limit every arrangement of the twelve would be tried.
  Words words;
  for (char16_t c = u'a'; c < u'a' + 12; ++c) words.push_back(std::u16string(1, c));
  // Seven letters are more than either side of the 6x6 board, so each arrangement of the earlier
  // words ends in failure here and forces a step back.
  words.push_back(u"xxxxxxx");
  SeededRandom rand(1);
  Board board = CreateBoard(6, 6, rand);
  board.workLimit = 20'000;
  EXPECT_FALSE(PlaceWords(board, words, 0));
  // Tells that the false result came from the work limit and not from a search that ran through
  // all its options.
  EXPECT_TRUE(board.outOfWork);
  // The counter may pass the limit by a bounded amount; the slack of 36 equals the number of cells
  // on a 6x6 board.
  EXPECT_LE(board.work, board.workLimit + 36);
  // Giving up in the middle of the recursion must still unwind each level: no journal entries,
  // letters or column marks may remain, or a later use of the board would start from a half-filled
  // state.
  EXPECT_TRUE(board.undos.empty());
  EXPECT_EQ(Picture(board), Picture(CreateBoard(6, 6, rand)));
  EXPECT_EQ(board.placedVerticals, std::vector<bool>(6, false));
}

// The two empty top rows and the empty columns 0 and 3 go, so 4x4 becomes 2x2. The empty cell
// above "a" stays, since its row and its column both hold a letter.
TEST(WorkingBoard, CreateBoardDataTrimsEmptyColumnsAndTopRows) {
  SeededRandom rand(1);
  Board board = WorkingBoardFromPicture({u"----", u"----", u"--c-", u"-ab-"}, rand);
  BoardData data = CreateBoardData(board);
  EXPECT_EQ(data.rows, 2);
  EXPECT_EQ(data.cols, 2);
  EXPECT_EQ(BoardPicture(data), (Rows{u"-c", u"ab"}));
}

}  // namespace
}  // namespace vajeh::levels
