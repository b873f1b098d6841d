/*
 * Checks how a fixed-size canvas is scaled and centred in an output of another shape, and how
 * points map between the two. Output y runs down and canvas y runs up, so the mappings flip it.
 */
#include "engine/render/Viewport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ViewportTest, FitsThePortraitCanvasWithBars) {
  struct Case {
    int w, h;
    CanvasViewport expected;  // x, y, width, height, scale
  };
  // For 1920x1080 the scale is 1080 / 1920 = 0.5625, the width 607.5 becomes 608, and x is (1920 -
  // 608) / 2 = 656. At 721 wide the one spare pixel leaves x at 0.
  const Case cases[] = {
      {1080, 1920, {0, 0, 1080, 1920, 1}},         {540, 960, {0, 0, 540, 960, 0.5f}},
      {1920, 1080, {656, 0, 608, 1080, 0.5625f}},  // landscape: bars left and right
      {1080, 2400, {0, 240, 1080, 1920, 1}},       // a tall phone: bars above and below
      {721, 1280, {0, 0, 720, 1280, 2.0f / 3.0f}},
  };
  for (const Case& c : cases) {
    CanvasViewport v = FitCanvas({1080, 1920}, c.w, c.h);
    EXPECT_EQ(v.x, c.expected.x) << c.w << "x" << c.h;
    EXPECT_EQ(v.y, c.expected.y) << c.w << "x" << c.h;
    EXPECT_EQ(v.width, c.expected.width) << c.w << "x" << c.h;
    EXPECT_EQ(v.height, c.expected.height) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(v.scale, c.expected.scale) << c.w << "x" << c.h;
  }
}

TEST(ViewportTest, MapsOutputPointsToCanvasUnitsWithYUp) {
  CanvasViewport v = FitCanvas({1080, 1920}, 1920, 1080);
  EXPECT_EQ(v.OutputToCanvas({656, 1080}), Vec2(0, 0));  // lower-left corner of the canvas
  Vec2 top = v.OutputToCanvas({656 + 608, 0});
  // The rounded width of 608 pixels maps back to about 1080.9 units, hence the wide tolerance.
  EXPECT_NEAR(top.x, 1080, 1);
  EXPECT_NEAR(top.y, 1920, 1e-3);
  EXPECT_LT(v.OutputToCanvas({10, 500}).x, 0);  // in the left bar
  Affine2D m = v.CanvasToPixels();
  // These pixels count from the viewport's own corner, so the 656 of the bar is absent.
  EXPECT_EQ(m.Apply({0, 0}), Vec2(0, 1080));
  EXPECT_NEAR(m.Apply({1080, 1920}).x, 607.5f, 1e-3);
  EXPECT_NEAR(m.Apply({1080, 1920}).y, 0, 1e-3);
}

TEST(ViewportTest, DegenerateOutputsGiveAnEmptyViewport) {
  EXPECT_EQ(FitCanvas({1080, 1920}, 0, 100).width, 0);
  EXPECT_EQ(FitCanvas({0, 1920}, 100, 100).width, 0);
}

}  // namespace
}  // namespace engine
