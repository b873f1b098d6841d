/*
 * Tests the cursor's movement rules as plain functions on rows of tile flags, without a scene or a
 * grid object. StepCursor jumps from tile to tile, FirstTile and NearestTile choose where a cursor
 * appears or lands when its tile is gone, and StepWithin moves by one cell knowing only the
 * board's size. Reading order runs from the top row down and from right to left, and it settles
 * the ties of NearestTile.
 */
#include "board/grid/GridCursor.h"

#include <gtest/gtest.h>

#include <string>

namespace vajeh::grid {
namespace {

// A picture from the top row down, '#' for a tile and '-' for a blank cell.
TileRows Tiles(std::vector<std::string> topDown) {
  TileRows tiles;
  // The picture is read backwards so that index 0 is the bottom row, as in CellPos.
  for (auto it = topDown.rbegin(); it != topDown.rend(); ++it) {
    std::vector<bool>& row = tiles.emplace_back();
    for (char c : *it) row.push_back(c == '#');
  }
  return tiles;
}

std::string Name(Arrow a) {
  switch (a) {
    case Arrow::Up: return "up";
    case Arrow::Down: return "down";
    case Arrow::Left: return "left";
    case Arrow::Right: return "right";
  }
  // Reached only by a value outside the four enumerators.
  return "?";
}

// Rows from the top: row 3 "--#--", row 2 "-##--", row 1 "-##-#", row 0 "###-#".
const TileRows kBoard = Tiles({"--#--", "-##--", "-##-#", "###-#"});

TEST(GridCursor, ArrowsMoveAsTheBoardIsSeenAndPassOverBlankCells) {
  struct Case {
    CellPos from;
    Arrow arrow;
    CellPos to;
    const char* what;
  };
  // Up and Down stay in the column. Left and Right go to the next column that has a tile and take
  // its tile on the nearest row: from (3, 2), column 1 has rows 0 to 2, so Left lands on (2, 1);
  // column 3 is empty and column 4 has rows 0 and 1, so Right lands on (1, 4).
  const Case cases[] = {
      {{0, 1}, Arrow::Left, {0, 0}, "left is one column left on screen"},
      {{0, 1}, Arrow::Right, {0, 2}, "right is one column right"},
      {{0, 1}, Arrow::Up, {1, 1}, "up is one row up"},
      {{1, 1}, Arrow::Down, {0, 1}, "down is one row down"},
      {{0, 2}, Arrow::Right, {0, 4}, "a blank column is passed over"},
      {{1, 4}, Arrow::Left, {1, 2}, "into the nearest column with a tile, on the same row"},
      {{3, 2}, Arrow::Left, {2, 1}, "a shorter column: its tile on the nearest row"},
      {{3, 2}, Arrow::Right, {1, 4}, "past the blank column, to the nearest row of the next"},
      {{0, 0}, Arrow::Left, {0, 0}, "no tile further left: it stays"},
      {{3, 2}, Arrow::Up, {3, 2}, "the top tile of its column: it stays"},
      {{0, 0}, Arrow::Down, {0, 0}, "the bottom row: it stays"},
      {{0, 4}, Arrow::Right, {0, 4}, "the right edge: it stays"},
  };
  for (const Case& c : cases) {
    CellPos got = StepCursor(kBoard, c.from, c.arrow);
    EXPECT_EQ(got, c.to) << c.what << " (" << Name(c.arrow) << " from " << c.from.row << "," << c.from.col
                         << " went to " << got.row << "," << got.col << ")";
  }
}

TEST(GridCursor, AColumnWithAHoleIsCrossedToTheNextTile) {
  const TileRows holed = Tiles({"#", "-", "#"});
  EXPECT_EQ(StepCursor(holed, {0, 0}, Arrow::Up), (CellPos{2, 0}));
  EXPECT_EQ(StepCursor(holed, {2, 0}, Arrow::Down), (CellPos{0, 0}));
  // Equally near rows in the next column: the lower one.
  EXPECT_EQ(StepCursor(Tiles({"-#", "#-", "-#"}), {1, 0}, Arrow::Right), (CellPos{0, 1}));
}

TEST(GridCursor, TheCursorStartsOnTheFirstTileInReadingOrderAndComesBackOnTheNearest) {
  EXPECT_EQ(FirstTile(kBoard), (CellPos{3, 2})) << "the top row, its rightmost tile";
  // The empty top row is skipped, and the rightmost tile of the next row is taken.
  EXPECT_EQ(FirstTile(Tiles({"---", "#-#"})), (CellPos{0, 2}));
  EXPECT_EQ(FirstTile(Tiles({"---", "---"})), std::nullopt);
  EXPECT_EQ(FirstTile({}), std::nullopt);

  EXPECT_EQ(NearestTile(kBoard, {1, 2}), (CellPos{1, 2})) << "a tile is its own nearest";
  EXPECT_EQ(NearestTile(kBoard, {2, 4}), (CellPos{1, 4})) << "a tile gone from the top of a column: the one below";
  // (3, 2) is two columns away and (1, 4) two rows away.
  EXPECT_EQ(NearestTile(kBoard, {3, 4}), (CellPos{3, 2})) << "equally near: the higher, read first";
  EXPECT_EQ(NearestTile(kBoard, {0, 3}), (CellPos{0, 4})) << "equally near on both sides: the right one, read first";
  EXPECT_EQ(NearestTile(kBoard, {9, 9}), (CellPos{3, 2})) << "a cell off a board that shrank";
  EXPECT_EQ(NearestTile(Tiles({"--"}), {0, 0}), std::nullopt);
}

// The board here has 3 rows and 4 columns, so (2, 3) is its top right corner and both steps
// outwards leave it there. No tile flags are passed: a blank cell does not stop this step.
TEST(GridCursor, ASelectionIsPulledOneCellAtATimeWithinTheBoard) {
  EXPECT_EQ(StepWithin({1, 1}, Arrow::Left, 3, 4), (CellPos{1, 0}));
  EXPECT_EQ(StepWithin({1, 0}, Arrow::Left, 3, 4), (CellPos{1, 0}));
  EXPECT_EQ(StepWithin({2, 3}, Arrow::Up, 3, 4), (CellPos{2, 3}));
  EXPECT_EQ(StepWithin({2, 3}, Arrow::Right, 3, 4), (CellPos{2, 3}));
  EXPECT_EQ(StepWithin({0, 2}, Arrow::Down, 3, 4), (CellPos{0, 2}));
  EXPECT_EQ(StepWithin({0, 2}, Arrow::Up, 3, 4), (CellPos{1, 2}));
}

}  // namespace
}  // namespace vajeh::grid
