/*
 * Checks where rectangles end up in canvas space once anchors, pivot, offset, scale and rotation
 * are applied, and that the way back to local space and a change of parent agree with this. Each
 * test builds its objects in a fresh world from the fixture. Expected numbers follow from a
 * 1080x1920 canvas, whose centre is (540, 960), with y pointing up.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace engine {
namespace {

void ExpectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3) << "x";
  EXPECT_NEAR(a.y, b.y, 1e-3) << "y";
}

class RectTransformTest : public ::testing::Test {
 protected:
  World world{WorldOptions::Seeded(1)};
};

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectangle) {
  GameObject& panel = world.CreateObject("panel");  // centred 100x100 on the 1080x1920 canvas
  panel.rect().sizeDelta = {400, 200};
  ExpectNear(panel.rect().WorldPosition(), {540, 960});

  struct Case {
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedBounds;  // canvas space
  };
  // The panel covers x 340 to 740 and y 860 to 1060, and the cases follow from that. In the
  // second, the anchor (340, 1060) plus (10, -10) puts the top-left pivot at (350, 1050), so a
  // height of 50 gives a bottom edge of 1000. In the third, the anchors span 400x200 and sizeDelta
  // is added to that span, giving 360x160.
  const Case cases[] = {
      // Centred child, default pivot.
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
      // Anchored to the panel's top-left corner with a top-left pivot.
      {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}, {350, 1000, 100, 50}},
      // Stretched over the panel with 20 units of inset each side.
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {360, 880, 360, 160}},
      // Stretched horizontally along the bottom, pivot at the bottom.
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {340, 865, 400, 30}},
  };
  for (const Case& c : cases) {
    GameObject& child = world.CreateObject("child", &panel);
    child.rect().anchorMin = c.anchorMin;
    child.rect().anchorMax = c.anchorMax;
    child.rect().pivot = c.pivot;
    child.rect().anchoredPosition = c.anchoredPosition;
    child.rect().sizeDelta = c.sizeDelta;
    Rect b = child.rect().WorldBounds();
    EXPECT_NEAR(b.x, c.expectedBounds.x, 1e-3);
    EXPECT_NEAR(b.y, c.expectedBounds.y, 1e-3);
    EXPECT_NEAR(b.width, c.expectedBounds.width, 1e-3);
    EXPECT_NEAR(b.height, c.expectedBounds.height, 1e-3);
  }
}

TEST_F(RectTransformTest, ScaleAndRotationApplyAboutThePivot) {
  GameObject& o = world.CreateObject("o");
  o.rect().sizeDelta = {100, 50};
  o.rect().localScale = {2, 2};
  Rect b = o.rect().WorldBounds();
  EXPECT_NEAR(b.width, 200, 1e-3);
  EXPECT_NEAR(b.height, 100, 1e-3);
  // Scale goes back to 1 so that the rotation is measured alone: a quarter turn swaps 100x50 to
  // 50x100.
  o.rect().localScale = {1, 1};
  o.rect().localRotationZ = 90;
  b = o.rect().WorldBounds();
  EXPECT_NEAR(b.width, 50, 1e-3);
  EXPECT_NEAR(b.height, 100, 1e-3);
  // Local points are measured from the pivot: (50, 0) turned by 90 degrees is (0, 50), added to
  // the centre (540, 960).
  ExpectNear(o.rect().LocalToWorld({50, 0}), {540, 1010});
}

TEST_F(RectTransformTest, WorldToLocalInvertsNestedTransforms) {
  GameObject& parent = world.CreateObject("parent");
  parent.rect().localScale = {2, 2};
  parent.rect().localRotationZ = 30;
  GameObject& child = world.CreateObject("child", &parent);
  child.rect().anchoredPosition = {20, -10};
  child.rect().localRotationZ = -75;
  Vec2 world_point = child.rect().LocalToWorld({7, 3});
  Vec2 local;
  ASSERT_TRUE(child.rect().WorldToLocal(world_point, local));
  ExpectNear(local, {7, 3});
  // A scale of zero flattens one axis, so many local points share a world point and no inverse
  // exists; the call must report that.
  child.rect().localScale = {0, 1};
  EXPECT_FALSE(child.rect().WorldToLocal(world_point, local));
}

TEST_F(RectTransformTest, ReparentingCanKeepTheWorldPosition) {
  GameObject& a = world.CreateObject("a");
  a.rect().anchoredPosition = {100, 0};
  GameObject& b = world.CreateObject("b");
  b.rect().anchoredPosition = {-200, 300};
  b.rect().localScale = {0.5f, 0.5f};
  GameObject& item = world.CreateObject("item", &a);
  item.rect().anchoredPosition = {10, 10};
  Vec2 before = item.rect().WorldPosition();
  // With true as the last argument the offset is worked out anew for the new parent: the item
  // stays at (650, 970), which seen from b at (340, 1260) with half scale is (620, -580).
  item.SetParent(&b, -1, true);
  ExpectNear(item.rect().WorldPosition(), before);
  item.SetParent(&a, -1, false);
  ExpectNear(item.rect().WorldPosition(), a.rect().LocalToWorld(item.rect().anchoredPosition));
}

TEST_F(RectTransformTest, StretchAndSetSizeFollowTheAnchors) {
  GameObject& parent = world.CreateObject("parent");
  parent.rect().sizeDelta = {300, 200};
  GameObject& c = world.CreateObject("c", &parent);
  // The insets leave 300 - 10 - 30 = 260 by 200 - 20 - 40 = 140. Horizontally the edges lie at
  // -140 and 120 from the parent's centre, so the middle is at -10.
  c.rect().StretchToParent({10, 20}, {-30, -40});
  Rect r = c.rect().rect();
  EXPECT_NEAR(r.width, 260, 1e-3);
  EXPECT_NEAR(r.height, 140, 1e-3);
  ExpectNear(c.rect().localPosition(), {-10, -10});
  // The anchors are still stretched over 300 units, so a width of 100 needs a sizeDelta of -200
  // here, not 100.
  c.rect().SetSize({100, 100});
  EXPECT_NEAR(c.rect().size().x, 100, 1e-3);
}

}  // namespace
}  // namespace engine
