/*
 * Pins down the arithmetic that turns a pointer position into a run of cells, and a hint into the
 * cells it marks. A layout gives each cell a centre, HitCell and ClosestCell turn a point back
 * into a cell, SelectionEnd straightens the line from the start to that cell, and WalkRun collects
 * cells until a blank one. Positions are measured from the container's centre with y upwards, and
 * row 0 is the lowest row. Ties have fixed winners throughout, so the same point gives the same
 * cell each time.
 */
#include "board/grid/GridGeometry.h"

#include <gtest/gtest.h>

#include "levels/BoardData.h"

namespace vajeh::grid {
namespace {

// Five columns and rows of 100 in a container 600 high: columns at -200 .. 200,
// row 0 centred at 50 above the bottom edge (-300).
const CellLayout kLayout{5, 5, 100, 600};

TEST(GridGeometry, TileSizeIsCappedByTheTemplateAndTheContainer) {
  EXPECT_FLOAT_EQ(ActiveTileSize({220, 220}, {1000, 1000}, 3, 4), 220) << "a small board: the template's size";
  // The size is the smallest of the template's, the width over the columns and the height over the
  // rows. Here 1000 / 7 is less than 1000 / 5 and 220.
  EXPECT_FLOAT_EQ(ActiveTileSize({220, 220}, {1000, 1000}, 5, 7), 1000.0f / 7);
  EXPECT_FLOAT_EQ(ActiveTileSize({220, 200}, {1000, 900}, 9, 4), 100) << "the height decides";
}

TEST(GridGeometry, AShuffledBoardKeepsTheGridUnlessItNeedsMoreCells) {
  struct Case {
    const char* what;
    GridSize grid;
    int boardRows, boardCols;
    engine::Vec2 container;
    GridSize want;
  };
  // Rows and columns grow separately and never shrink, and the tile size is worked out again only
  // when one of them grows. A board of 6 x 4 on a grid of 5 x 5 gives 6 rows and keeps 5 columns,
  // so the size is 500 / 6. The smaller board keeps 100, though 4 x 3 on its own would allow 125.
  const Case cases[] = {
      {"smaller", {5, 5, 100}, 4, 3, {500, 500}, {5, 5, 100}},
      {"equal", {5, 5, 100}, 5, 5, {500, 500}, {5, 5, 100}},
      {"taller: smaller tiles", {5, 5, 100}, 6, 4, {500, 500}, {6, 5, 500.0f / 6}},
      {"wider and lower", {5, 5, 100}, 3, 6, {500, 500}, {5, 6, 500.0f / 6}},
      {"larger, still fits at the template's size", {2, 3, 220}, 4, 4, {1000, 1000}, {4, 4, 220}},
  };
  for (const Case& c : cases) {
    GridSize got = GridForShuffledBoard(c.grid, c.boardRows, c.boardCols, {220, 220}, c.container);
    EXPECT_EQ(got.rows, c.want.rows) << c.what;
    EXPECT_EQ(got.cols, c.want.cols) << c.what;
    EXPECT_FLOAT_EQ(got.tileSize, c.want.tileSize) << c.what;
  }
}

TEST(GridGeometry, CellsAreCentredAcrossAndSitOnTheBottomEdge) {
  // Column 0 of five is two columns left of the middle: -2 * 100. With four columns the middle
  // falls between two of them, so column 0 is at -1.5 * 100.
  EXPECT_EQ(CellPosition(kLayout, 0, 0), (engine::Vec2{-200, -250}));
  EXPECT_EQ(CellPosition(kLayout, 4, 4), (engine::Vec2{200, 150}));
  EXPECT_EQ(CellPosition({2, 4, 100, 600}, 1, 0), (engine::Vec2{-150, -150})) << "an even number of columns";
}

TEST(GridGeometry, HitSquaresTouchAndTheFirstCellWinsOnAnEdge) {
  EXPECT_EQ(HitCell(kLayout, {-200, -250}), (CellPos{0, 0}));
  // Each square includes its edges, 50 from the centre, so -150 belongs to columns 0 and 1 alike
  // and the lower index is taken.
  EXPECT_EQ(HitCell(kLayout, {-150, -250}), (CellPos{0, 0})) << "the edge between columns 0 and 1";
  EXPECT_EQ(HitCell(kLayout, {-149, -200}), (CellPos{0, 1})) << "on the edge between rows 0 and 1: row 0";
  EXPECT_EQ(HitCell(kLayout, {-149, -199}), (CellPos{1, 1}));
  EXPECT_EQ(HitCell(kLayout, {250, 200}), (CellPos{4, 4})) << "the outer corner";
  EXPECT_FALSE(HitCell(kLayout, {251, 0})) << "right of the board";
  EXPECT_FALSE(HitCell(kLayout, {0, 201})) << "above the top row";
  EXPECT_FALSE(HitCell({}, {0, 0})) << "no cells";
}

TEST(GridGeometry, ClosestCellCountsFromAnywhereAndTiesGoToTheFirst) {
  EXPECT_EQ(ClosestCell(kLayout, {900, 900}), (CellPos{4, 4}));
  EXPECT_EQ(ClosestCell(kLayout, {-150, -250}), (CellPos{0, 0})) << "halfway between two cells";
  // The point is 60 from column 0 and 40 from column 1.
  EXPECT_EQ(ClosestCell(kLayout, {-140, -250}), (CellPos{0, 1}));
}

TEST(GridGeometry, TheRunFollowsTheStartsRowOrColumnAndTheRowWinsATie) {
  struct Case {
    CellPos closest;
    CellPos end;
    const char* what;
  };
  const CellPos start{2, 2};
  // The end takes one coordinate from the start and the other from the closest cell. For (4, 1)
  // the two rows outweigh the one column, so the column 2 of the start is kept and the end is (4,
  // 2).
  const Case cases[] = {
      {{2, 4}, {2, 4}, "along the row"},
      {{0, 2}, {0, 2}, "down the column"},
      {{3, 4}, {2, 4}, "two columns right and one row up: the row"},
      {{4, 1}, {4, 2}, "two rows up and one column left: the column"},
      {{3, 3}, {2, 3}, "equal distances: the row"},
      {{0, 0}, {2, 0}, "equal distances down and left: the row"},
      {{2, 2}, {2, 2}, "the start itself"},
  };
  for (const Case& c : cases) EXPECT_EQ(SelectionEnd(start, c.closest), c.end) << c.what;
}

TEST(GridGeometry, TheWalkStopsAtTheFirstBlankCell) {
  levels::BoardData board = levels::BoardFromPicture({u"ABCDE", u"FG-IJ"});  // row 0: FG-IJ
  auto isBlank = [&](CellPos at) { return board.At(at.row, at.col) == levels::kEmptyCell; };
  using Run = std::vector<CellPos>;
  EXPECT_EQ(WalkRun({0, 0}, {0, 4}, isBlank), (Run{{0, 0}, {0, 1}})) << "across the blank";
  EXPECT_EQ(WalkRun({0, 4}, {0, 0}, isBlank), (Run{{0, 4}, {0, 3}})) << "leftwards";
  EXPECT_EQ(WalkRun({1, 2}, {0, 2}, isBlank), (Run{{1, 2}})) << "down onto the blank";
  EXPECT_EQ(WalkRun({1, 3}, {1, 1}, isBlank), (Run{{1, 3}, {1, 2}, {1, 1}}));
  EXPECT_EQ(WalkRun({0, 1}, {0, 1}, isBlank), (Run{{0, 1}})) << "one cell";
}

TEST(GridGeometry, HintCellsCountFromTheWordsFirstLetter) {
  struct Case {
    SelectableWord word;
    int index;
    CellPos cell;
  };
  // Row and column name the word's lowest or leftmost cell, even when it is reversed. A reversed
  // word counts from the far end: letter 0 of ABC at column 2 is at 2 + 3 - 1 - 0 = 4. Vertical
  // words go upwards, so the reversed one starts on row 1 + 2 = 3.
  const Case cases[] = {
      {{u"ABC", 1, 2, false, false}, 0, {1, 2}}, {{u"ABC", 1, 2, false, false}, 2, {1, 4}},
      {{u"ABC", 1, 2, false, true}, 0, {1, 4}},  {{u"ABC", 1, 2, false, true}, 2, {1, 2}},
      {{u"ABC", 1, 2, true, false}, 1, {2, 2}},  {{u"ABC", 1, 2, true, true}, 0, {3, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(HintCell(c.word, c.index), c.cell) << ToString(c.word) << " #" << c.index;
}

TEST(GridGeometry, HintedCellsAreLettersZeroToTheHintIndexOfSelectableWords) {
  std::vector<SelectableWord> words = {
      {u"ABC", 0, 0, false, true}, {u"DE", 1, 3, true, false}, {u"FG", 4, 0, false, false}};
  // A hint index includes its own letter, so 1 marks two letters: for the reversed ABC these are
  // columns 2 and 1. FG has only indices 0 and 1, and 9 is cut to them.
  std::map<std::u16string, int> hints = {{u"ABC", 1}, {u"DE", -1}, {u"XYZ", 2}, {u"FG", 9}};
  using Cells = std::set<std::pair<int, int>>;
  EXPECT_EQ(HintedCells(words, hints), (Cells{{0, 2}, {0, 1}, {4, 0}, {4, 1}}))
      << "reversed ABC from its end, nothing for a negative index or a word not on the board, "
         "and an index past the end marks the whole word";
  EXPECT_TRUE(HintedCells(words, {}).empty());
  EXPECT_EQ(CellKey(2, 5), "2_5");
}

TEST(SelectableWordText, ReadsLikeTheLogs) {
  EXPECT_EQ(ToString(SelectableWord{u"AB", 3, 4, true, false}), "AB row:3 col4 isVert:true isRev:false");
}

}  // namespace
}  // namespace vajeh::grid
