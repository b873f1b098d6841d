/*
 * Drives a BoardCursor on a live grid through its arrow, toggle, cancel and hide calls, and reads
 * back its cell, the ring object and the selections the grid reports. The toggle does three jobs
 * by state: it shows a hidden cursor, starts a selection on a shown one, and ends and reports a
 * selection in progress. The key helpers run a frame after each call, so later reads see the
 * result of a finished frame. Selections made by keys are held against a pointer drag between the
 * same cells, which ties both kinds of input to one result.
 */
#include "board/grid/BoardCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/board/grid/GridTestSupport.h"

namespace vajeh {
namespace {

using grid::Arrow;
using grid::CellPos;
using Positions = GridHandler::Positions;

// Row 0 is the bottom row: A B C D E.
const std::vector<std::u16string_view> kLetters = {u"UVWXY", u"PQRST", u"KLMNO", u"FGHIJ", u"ABCDE"};

class BoardCursorTest : public testing::GridFixture {
 protected:
  void SetUp() override {
    SetBoard(kLetters);
    ring = &world.CreateObject("Cursor", &grid->gameObject());
    // The ring lies over the tiles, so it is no raycast target and leaves the presses to them.
    ring->AddComponent<engine::Image>().raycastTarget = false;
    cursor = &grid->gameObject().AddComponent<BoardCursor>();
    // Both pointers are set before the first frame runs, so the cursor finds its grid and ring in
    // place.
    cursor->grid = grid;
    cursor->ring = ring;
    Frames(1);
  }
  void Keys(const std::vector<Arrow>& arrows) {
    for (Arrow a : arrows) {
      cursor->Arrow(a);
      Frames(1);
    }
  }
  void Toggle() {
    cursor->Toggle();
    Frames(1);
  }
  // Shows the cursor (on the top right tile) and walks it to the cell, across first.
  void CursorTo(CellPos to) {
    // Only a hidden cursor is toggled here: on a shown one the same call would start a selection.
    if (!cursor->shown()) Toggle();
    // The farthest walk on a full 5 x 5 board is eight steps, so 20 leave room for detours round
    // blank cells and still end the loop when the cursor is stuck.
    for (int step = 0; step < 20 && cursor->cell() != to; ++step) {
      const CellPos at = *cursor->cell();
      if (at.col != to.col) {
        Keys({at.col < to.col ? Arrow::Right : Arrow::Left});
      } else {
        Keys({at.row < to.row ? Arrow::Up : Arrow::Down});
      }
    }
    ASSERT_EQ(cursor->cell(), to);
  }

  BoardCursor* cursor = nullptr;
  engine::GameObject* ring = nullptr;
};

TEST_F(BoardCursorTest, KeysSelectWhatADragOverTheSameCellsSelects) {
  struct Case {
    CellPos start;
    std::vector<Arrow> arrows;
    std::u16string word;
    CellPos cursorAfter;
    const char* what;
  };
  // Each arrow pulls the selection's end; the start stays put. Right then Up from (1, 1) aims at
  // (2, 2), one column and one row away, and the tie goes to the row, so the end stays at (1, 2).
  // Left, Right, Right goes to (1, 0), back to the start and on to (1, 2), which turns the run
  // round from GF to GH.
  const Case cases[] = {
      {{1, 1}, {Arrow::Right, Arrow::Right}, u"GHI", {1, 3}, "along the row"},
      {{1, 1}, {Arrow::Up, Arrow::Up}, u"GLQ", {3, 1}, "up the column"},
      {{1, 1}, {Arrow::Right, Arrow::Up}, u"GH", {1, 2}, "a step off the row's line is the row still"},
      {{1, 1}, {Arrow::Right, Arrow::Right, Arrow::Left}, u"GH", {1, 2}, "back towards the start shrinks it"},
      {{1, 1}, {Arrow::Left, Arrow::Right, Arrow::Right}, u"GH", {1, 2}, "past the start, the other way"},
      {{1, 4}, {Arrow::Right, Arrow::Right}, u"J", {1, 4}, "the board's edge holds it"},
      {{2, 2}, {}, u"M", {2, 2}, "one tile"},
  };
  for (const Case& c : cases) {
    selections.clear();
    CursorTo(c.start);
    Toggle();
    ASSERT_TRUE(cursor->selecting()) << c.what;
    Keys(c.arrows);
    EXPECT_EQ(cursor->cell(), c.cursorAfter) << c.what << ": the cursor stays on the selection's last tile";
    Toggle();
    ASSERT_EQ(selections.size(), 1u) << c.what;
    EXPECT_EQ(selections[0].word, c.word) << c.what;
    EXPECT_FALSE(cursor->selecting());
    EXPECT_EQ(grid->selectState, GridHandler::SelectState::None);

    // A copy, because the list it comes from is cleared before the drag.
    const testing::Selection byKeys = selections[0];
    selections.clear();
    Drag(c.start.row, c.start.col, c.cursorAfter.row, c.cursorAfter.col);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0].word, byKeys.word) << c.what << ": a drag to the same cell";
    EXPECT_EQ(selections[0].positions, byKeys.positions) << c.what;
  }
}

TEST_F(BoardCursorTest, TheFirstKeyOnlyShowsTheCursorOnTheTopRightTileAndTheRingSitsOverIt) {
  EXPECT_FALSE(cursor->shown());
  EXPECT_FALSE(ring->activeSelf());
  Keys({Arrow::Left});
  ASSERT_TRUE(cursor->shown());
  EXPECT_EQ(cursor->cell(), (CellPos{4, 4})) << "the first tile in reading order, not moved yet";
  EXPECT_TRUE(ring->activeSelf());
  Keys({Arrow::Left});
  EXPECT_EQ(cursor->cell(), (CellPos{4, 3}));
  engine::Vec2 centre = ring->rect().WorldBounds().center();
  EXPECT_NEAR(centre.x, Cell(4, 3).x, 0.01);
  EXPECT_NEAR(centre.y, Cell(4, 3).y, 0.01);
  EXPECT_GT(ring->rect().size().x, grid->activeTileSize) << "a ring round the tile";
  // The last sibling is drawn last, so the ring needs the highest index under its parent.
  EXPECT_EQ(ring->siblingIndex(), static_cast<int>(ring->parent()->childCount()) - 1) << "drawn over the tiles";
  EXPECT_TRUE(selections.empty());
  EXPECT_EQ(grid->selectState, GridHandler::SelectState::None) << "moving selects nothing";
  cursor->Hide();
  Frames(1);
  EXPECT_FALSE(ring->activeSelf());
  Toggle();
  EXPECT_EQ(cursor->cell(), (CellPos{4, 3})) << "shown again where it was";
  EXPECT_FALSE(cursor->selecting()) << "the key that shows it starts nothing";
}

TEST_F(BoardCursorTest, CancellingDropsTheSelectionUnreportedAndRepaintsItsTiles) {
  int cancels = 0;
  grid->OnSelectionCancelled.Connect([&] { ++cancels; });
  CursorTo({0, 0});
  Toggle();
  Keys({Arrow::Right, Arrow::Right});
  EXPECT_EQ(grid->selectedWord, u"ABC");
  // Cancel returns whether there was a selection to drop, which is why the second call below gives
  // false.
  EXPECT_TRUE(cursor->Cancel());
  Frames(1);
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(selections.empty());
  EXPECT_EQ(grid->selectState, GridHandler::SelectState::None);
  for (int col = 0; col < 3; ++col) EXPECT_EQ(testing::FaceOf(TileOn(0, col)), testing::kNormal) << col;
  EXPECT_EQ(cursor->cell(), (CellPos{0, 2})) << "the cursor stays where the selection ended";
  EXPECT_FALSE(cursor->Cancel()) << "nothing left to cancel";
  Keys({Arrow::Right});
  EXPECT_EQ(cursor->cell(), (CellPos{0, 3})) << "the arrows move the cursor again";
}

TEST_F(BoardCursorTest, ASelectionStopsBeforeABlankCellAndTheCursorWithIt) {
  SetBoard({u"KL-NO", u"FGHIJ", u"ABCDE"});
  Frames(1);
  // From the top right tile the walk is (2, 3), then (1, 2) because column 2 is blank on row 2,
  // then (1, 1), (1, 0) and up to (2, 0).
  CursorTo({2, 0});
  Toggle();
  // The first Right reaches L. The other two aim at the blank (2, 2) and leave the end on L.
  Keys({Arrow::Right, Arrow::Right, Arrow::Right});
  EXPECT_EQ(grid->selectedWord, u"KL");
  EXPECT_EQ(cursor->cell(), (CellPos{2, 1}));
  Toggle();
  ASSERT_EQ(selections.size(), 1u);
  EXPECT_EQ(selections[0].positions, (Positions{{2, 0}, {2, 1}}));
  Keys({Arrow::Right});
  EXPECT_EQ(cursor->cell(), (CellPos{1, 2})) << "moving, the cursor goes round the blank cell to the nearest tile";
}

TEST_F(BoardCursorTest, KeysWaitWhileTilesMoveAndTheCursorLeavesATileThatWent) {
  CursorTo({4, 2});
  WordFound({{4, 0}, {4, 1}, {4, 2}});  // the top row's tiles go: nothing drops onto them
  // This toggle is spent on moving the cursor off the empty cell. (4, 3) and (3, 2) are equally
  // near to (4, 2), and the higher one wins.
  Toggle();
  EXPECT_FALSE(cursor->selecting()) << "a selection cannot start on a tile that went";
  EXPECT_EQ(cursor->cell(), (CellPos{4, 3})) << "the nearest tile";

  WordFound({{0, 4}});  // the column beside drops
  ASSERT_GT(grid->numTilesMoving, 0);
  Toggle();
  EXPECT_FALSE(cursor->selecting()) << "input waits while tiles move";
  Settle();
  Toggle();
  EXPECT_TRUE(cursor->selecting());
  // Only column 4 dropped, so the tile under the cursor in column 3 is still X.
  EXPECT_EQ(grid->selectedWord, u"X");
}

TEST_F(BoardCursorTest, ABoardWithoutTilesHidesTheRing) {
  CursorTo({0, 0});
  Positions all;
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 5; ++col) all.emplace_back(row, col);
  }
  WordFound(all);
  Settle();
  EXPECT_EQ(cursor->cell(), std::nullopt);
  EXPECT_FALSE(ring->activeSelf());
  // With no tile to stand on, a key cannot bring the ring back.
  Keys({Arrow::Up});
  EXPECT_FALSE(ring->activeSelf());
}

}  // namespace
}  // namespace vajeh
