/*
 * Checks a scrolling list that gives items just to the rows in view and opens one row at a time
 * with an animation. Build makes a fresh world with a view five rows high, a stacked content area
 * and an inactive row template, then sets up the handler over the fixture's data. The tests move
 * the content or ask for a row to expand, run frames until the animation is over, and read back
 * heights, scroll position and which rows hold items. Build must come first in a test, since the
 * helpers use what it creates.
 */
#include "framework/ui/ExpandableList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"

namespace vajeh {
namespace {

using engine::GameObject;

// Notes what the handler tells an item, so a test can see which value and state it was last set up
// with. The data starts at 0, so a shown value of -1 means that Setup has not run.
class RowItem final : public engine::Clonable<RowItem, ExpandableListItem<int>> {
 public:
  void Initialize(int&) override { ++initialized; }
  void Setup(int& value, bool expanded) override {
    shown = value;
    setUpExpanded = expanded;
  }
  void Collapsed() override { ++collapsed; }
  int initialized = 0, collapsed = 0, shown = -1;
  bool setUpExpanded = false;
};

// 1000 / 200 gives exactly five rows in view while none is expanded.
constexpr float kRow = 200, kView = 1000, kDuration = 0.3f;

class ExpandableListTest : public ::testing::Test {
 protected:
  void Build(int rows) {
    world = std::make_unique<engine::World>(engine::WorldOptions::Seeded(1));
    GameObject& canvas = world->CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.rect().StretchToParent();
    GameObject& view = world->CreateObject("View", &canvas);
    view.rect().sizeDelta = {800, kView};
    scroll = &view.AddComponent<engine::ScrollRect>();
    GameObject& content = world->CreateObject("Content", &view);
    // Anchored and pivoted at the view's top edge, the content has y = 0 at the start of the list,
    // and y grows as it scrolls down: 600 means three rows have passed.
    content.rect().anchorMin = {0, 1};
    content.rect().anchorMax = {1, 1};
    content.rect().pivot = {0.5f, 1};
    content.rect().sizeDelta = {0, 0};
    auto& stack = content.AddComponent<engine::VerticalLayoutGroup>();
    // Rows keep their own heights instead of being stretched, and the fitter below makes the
    // content as tall as their sum, so an expanding row lengthens the list.
    stack.childForceExpandHeight = false;
    content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::Fit::PreferredSize;
    scroll->content = &content;
    // The template hangs under the canvas and not under the content, where the layout would stack
    // it as a row.
    GameObject& itemTemplate = world->CreateObject("Row", &canvas);
    itemTemplate.rect().sizeDelta = {800, kRow};
    itemTemplate.AddComponent<RowItem>();
    itemTemplate.SetActive(false);
    data.clear();
    for (int i = 0; i < rows; ++i) data.push_back(i);
    list = std::make_unique<ExpandableListHandler<int>>(data, itemTemplate, content, *scroll, kDuration);
    // Connected before Setup, so the items made for the first rows are counted too.
    list->OnItemCreated.Connect([this](ExpandableListItemBase&) { ++created; });
    list->Setup();
    Step();
  }
  void Step() { world->Step(1.0 / 60); }
  // Rounds up to whole frames and adds two: 0.3 seconds is 18 frames, so 20 steps run and the
  // animation is surely over.
  void Wait(float seconds) {
    for (int i = static_cast<int>(std::ceil(seconds * 60)) + 2; i > 0; --i) Step();
  }
  float Y() const { return scroll->content->rect().anchoredPosition.y; }
  void ScrollTo(float y) {
    scroll->content->rect().anchoredPosition.y = y;
    Step();
  }
  std::vector<int> RowsWithItems() const {
    std::vector<int> rows;
    for (int r = 0; r < list->RowCount(); ++r) {
      if (list->ItemOf(r)) rows.push_back(r);
    }
    return rows;
  }
  float Height(int row) const { return list->Placeholder(row)->rect().size().y; }
  // Null for a row that holds no item, so tests follow the pointer just for rows in view.
  RowItem* Item(int row) const { return dynamic_cast<RowItem*>(list->ItemOf(row)); }

  std::unique_ptr<engine::World> world;
  engine::ScrollRect* scroll = nullptr;
  // The handler reads this vector itself: a value changed here shows up after Refresh.
  std::vector<int> data;
  std::unique_ptr<ExpandableListHandler<int>> list;
  int created = 0;
};

TEST_F(ExpandableListTest, OnlyRowsInViewHoldItemsAndScrollingHandsThemToTheRowsComingIn) {
  Build(20);
  EXPECT_EQ(RowsWithItems(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(created, 5);
  EXPECT_EQ(Item(3)->shown, 3);
  // The view now covers 600 to 1600, which is rows 3 to 7. Rows 0 to 2 give up their items to rows
  // 5 to 7.
  ScrollTo(600);
  EXPECT_EQ(RowsWithItems(), (std::vector<int>{3, 4, 5, 6, 7}));
  EXPECT_EQ(Item(7)->shown, 7);
  ScrollTo(3000);  // a jump past every row held
  EXPECT_EQ(RowsWithItems(), (std::vector<int>{15, 16, 17, 18, 19}));
  ScrollTo(0);
  EXPECT_EQ(RowsWithItems(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(created, 5) << "no new item while the pool has one free";
  EXPECT_EQ(list->listItemPool().objects().size(), 5u);
}

TEST_F(ExpandableListTest, OneRowExpandsAtATimeAndNothingStartsWhileOneMoves) {
  Build(20);
  list->ExpandListItem(0, 300);
  EXPECT_TRUE(list->IsExpandingOrCollapsing);
  EXPECT_FALSE(scroll->enabled()) << "the player cannot scroll while a row moves";
  // This request is dropped, not queued: after the wait row 0 is still the open one.
  list->ExpandListItem(2, 300);
  Wait(kDuration);
  EXPECT_EQ(list->expandedItemIndex, 0);
  EXPECT_FLOAT_EQ(Height(0), 500);
  EXPECT_FLOAT_EQ(Height(2), kRow) << "asked while the first one expanded";
  EXPECT_TRUE(scroll->enabled());
  EXPECT_TRUE(Item(0)->IsExpanded);

  list->ExpandListItem(2, 100);  // the open row closes in the same animation
  Wait(kDuration);
  EXPECT_FALSE(list->IsExpandingOrCollapsing);
  EXPECT_EQ(list->expandedItemIndex, 2);
  EXPECT_FLOAT_EQ(Height(0), kRow);
  EXPECT_FLOAT_EQ(Height(2), 300);
  EXPECT_EQ(Item(0)->collapsed, 1);

  list->CollapseListItem(2, false);
  Wait(kDuration);
  EXPECT_EQ(list->expandedItemIndex, -1);
  EXPECT_FLOAT_EQ(Height(2), kRow);
  EXPECT_FALSE(Item(2)->IsExpanded);
}

TEST_F(ExpandableListTest, AnExpandedRowIsBroughtIntoViewButNeverPastTheListsEnds) {
  struct Case {
    const char* name;
    float from;
    int row;
    float extra;
    float y;
  };
  // Without the limits, row 0 centred would give 250 - 500 = -250, which becomes 0. Row 19 would
  // give 4050 - 500 = 3550, which becomes 4300 - 1000 = 3300.
  const Case cases[] = {
      // Taller than the view: its top at the view's top.
      {"taller than the view", 0, 3, 1200, 600},
      // Centre (1000 + 500 / 2) in the middle of the view (Y + 500).
      {"shorter, centred", 600, 5, 300, 750},
      {"never above the start", 0, 0, 300, 0},
      // 20 rows and 300 more make 4300; the view ends there.
      {"never below the end", 3000, 19, 300, 3300},
  };
  for (const Case& c : cases) {
    Build(20);
    ScrollTo(c.from);
    list->ExpandListItem(c.row, c.extra);
    Wait(kDuration);
    EXPECT_FLOAT_EQ(Y(), c.y) << c.name;
    EXPECT_FALSE(list->IsExpandingOrCollapsing) << c.name;
  }
}

TEST_F(ExpandableListTest, AListWithNoRowsDoesNothing) {
  Build(0);
  list->Refresh();
  list->Reset();
  // Row 0 does not exist here, so both calls must return without starting an animation, which
  // would also lock the scrolling.
  list->ExpandListItem(0, 100);
  list->CollapseListItem(0, false);
  ScrollTo(500);
  EXPECT_TRUE(RowsWithItems().empty());
  EXPECT_EQ(created, 0);
  EXPECT_FALSE(list->IsExpandingOrCollapsing);
}

TEST_F(ExpandableListTest, RefreshSetsUpTheHeldItemsAgainAndResetCollapsesToTheTop) {
  Build(20);
  list->ExpandListItem(1, 300);
  Wait(kDuration);
  data[1] = 41;
  list->Refresh();
  EXPECT_EQ(Item(1)->shown, 41);
  EXPECT_TRUE(Item(1)->setUpExpanded);
  // At 400 row 0 is out of view and has no item, so reading Item(0) below also shows that Reset
  // fills the top rows again.
  ScrollTo(400);
  list->Reset();
  // No wait comes before these checks: Reset closes the row and returns to the top at once,
  // without the animation.
  EXPECT_EQ(list->expandedItemIndex, -1);
  EXPECT_FLOAT_EQ(Y(), 0);
  EXPECT_FALSE(Item(0)->setUpExpanded);
}

}  // namespace
}  // namespace vajeh
