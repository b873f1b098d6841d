/*
 * Checks the sizes and positions that layout groups and the content fitter give to children in
 * small, hand-computed arrangements. Each test sets the group's options, adds children with known
 * sizes, calls Rebuild and only then reads the bounds. The y axis points up, so a vertical list is
 * checked by its children's top edges.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

class LayoutTest : public ::testing::Test {
 protected:
  GameObject& Child(GameObject& parent, Vec2 size) {
    GameObject& c = world.CreateObject("c", &parent);
    c.rect().sizeDelta = size;
    return c;
  }
  // Adds the child's own rectangle to its position and subtracts the parent's corner, so results
  // do not depend on where either pivot lies.
  Rect BoundsIn(const GameObject& o) {  // bounds relative to the parent's lower-left corner
    Rect r = o.rect().rect();
    Vec2 p = o.rect().localPosition();
    Rect pr = o.rect().parentRect();
    return {p.x + r.x - pr.x, p.y + r.y - pr.y, r.width, r.height};
  }
  World world{WorldOptions::Seeded(1)};
};

TEST_F(LayoutTest, HorizontalRowCentresChildrenItDoesNotSize) {
  GameObject& row = world.CreateObject("row");
  row.rect().sizeDelta = {500, 100};
  auto& h = row.AddComponent<HorizontalLayoutGroup>();
  h.spacing = 10;
  h.childAlignment = TextAnchor::MiddleCenter;
  // With expansion and size control off, the children keep their sizes and the spare space goes to
  // the alignment.
  h.childForceExpandWidth = false;
  h.childForceExpandHeight = false;
  GameObject& a = Child(row, {100, 40});
  GameObject& b = Child(row, {50, 60});
  world.layout().Rebuild(row);
  // 160 wide in all: 170 units of free space on each side.
  Rect ra = BoundsIn(a), rb = BoundsIn(b);
  EXPECT_FLOAT_EQ(ra.x, 170);
  // The second child starts after the first and the gap: 170 + 100 + 10. Vertically each is
  // centred by itself: (100 - 40) / 2 = 30 and (100 - 60) / 2 = 20.
  EXPECT_FLOAT_EQ(rb.x, 280);
  EXPECT_FLOAT_EQ(ra.y, 30);
  EXPECT_FLOAT_EQ(rb.y, 20);
  EXPECT_EQ(a.rect().sizeDelta, (Vec2{100, 40}));
}

TEST_F(LayoutTest, VerticalListStretchesWidthsAndStacksFromTheTop) {
  GameObject& list = world.CreateObject("list");
  list.rect().sizeDelta = {400, 600};
  auto& v = list.AddComponent<VerticalLayoutGroup>();
  v.spacing = 15;
  // Left, right, top, bottom: the width left is 400 - 10 - 10 = 380 and the first child's top is
  // at 600 - 20 = 580.
  v.padding = {10, 10, 20, 0};
  v.childControlWidth = true;
  v.childForceExpandWidth = true;
  v.childControlHeight = false;
  v.childForceExpandHeight = false;
  GameObject& first = Child(list, {50, 100});
  // This child and the hidden one stand between the two measured ones, to show that neither takes
  // up height or a gap.
  GameObject& ignored = Child(list, {10, 10});
  ignored.AddComponent<LayoutElement>().ignoreLayout = true;
  GameObject& hidden = Child(list, {10, 300});
  hidden.SetActive(false);
  GameObject& second = Child(list, {50, 80});
  world.layout().Rebuild(list);
  Rect r1 = BoundsIn(first), r2 = BoundsIn(second);
  EXPECT_FLOAT_EQ(r1.width, 380);
  EXPECT_FLOAT_EQ(r1.x, 10);
  EXPECT_FLOAT_EQ(r1.yMax(), 580);  // 20 below the top
  EXPECT_FLOAT_EQ(r2.yMax(), 580 - 100 - 15);
  EXPECT_EQ(ignored.rect().sizeDelta, (Vec2{10, 10}));
}

TEST_F(LayoutTest, ContentSizeFitterTakesTheGroupsPreferredSize) {
  GameObject& column = world.CreateObject("column");
  auto& v = column.AddComponent<VerticalLayoutGroup>();
  v.spacing = 5;
  v.padding = {0, 0, 10, 10};
  auto& fit = column.AddComponent<ContentSizeFitter>();
  fit.verticalFit = ContentSizeFitter::Fit::PreferredSize;
  Child(column, {10, 30});
  Child(column, {10, 40});
  // The two heights differ widely, so the total shows which one the group used: 999 while it does
  // not control heights, 50 once it does.
  GameObject& stated = Child(column, {10, 999});
  stated.AddComponent<LayoutElement>().preferredHeight = 50;
  v.childForceExpandHeight = false;
  world.layout().Rebuild(column);
  EXPECT_FLOAT_EQ(column.rect().size().y, 10 + 30 + 5 + 40 + 5 + 999 + 10)
      << "children the group does not size count with their own heights";
  v.childControlHeight = true;
  world.layout().Rebuild(column);
  // Controlled children without a stated size prefer 0: 10 + 0 + 5 + 0 + 5 + 50 + 10.
  EXPECT_FLOAT_EQ(column.rect().size().y, 80);
}

TEST_F(LayoutTest, FlexibleChildrenShareTheSpaceLeft) {
  GameObject& bar = world.CreateObject("bar");
  bar.rect().sizeDelta = {300, 50};
  auto& h = bar.AddComponent<HorizontalLayoutGroup>();
  h.childControlWidth = true;
  // Without this off, the fixed child could be given part of the spare width too.
  h.childForceExpandWidth = false;
  GameObject& fixed = Child(bar, {0, 50});
  fixed.AddComponent<LayoutElement>().preferredWidth = 100;
  GameObject& grow = Child(bar, {0, 50});
  grow.AddComponent<LayoutElement>().flexibleWidth = 1;
  world.layout().Rebuild(bar);
  EXPECT_FLOAT_EQ(BoundsIn(fixed).width, 100);
  // The fixed child takes 100 of the 300, and the one flexible child gets the other 200, starting
  // at 100.
  EXPECT_FLOAT_EQ(BoundsIn(grow).width, 200);
  EXPECT_FLOAT_EQ(BoundsIn(grow).x, 100);
}

}  // namespace
}  // namespace engine
