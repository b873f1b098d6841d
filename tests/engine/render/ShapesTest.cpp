#include "engine/render/Shapes.h"

#include <cmath>

#include <gtest/gtest.h>

namespace engine {
namespace {

float TriangleArea(Vec2 a, Vec2 b, Vec2 c) { return ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2; }

// Signed area (counter-clockwise positive) and centroid of a shape's triangles.
struct AreaAndCentroid {
  float area = 0;
  Vec2 centroid;
};

AreaAndCentroid Measure(const Shape& s) {
  AreaAndCentroid out;
  Vec2 weighted;
  for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
    Vec2 a = s.vertices[static_cast<size_t>(s.indices[i])].position;
    Vec2 b = s.vertices[static_cast<size_t>(s.indices[i + 1])].position;
    Vec2 c = s.vertices[static_cast<size_t>(s.indices[i + 2])].position;
    float area = std::fabs(TriangleArea(a, b, c));
    out.area += area;
    weighted += (a + b + c) * (area / 3);
  }
  if (out.area > 0) out.centroid = weighted / out.area;
  return out;
}

// Every vertex's uv is its position's place in the rectangle (no stretching of the picture).
void ExpectUvFollowsPosition(const Shape& s, Rect rect) {
  for (const auto& v : s.vertices) {
    EXPECT_NEAR(v.uv.x, (v.position.x - rect.x) / rect.width, 1e-4f);
    EXPECT_NEAR(v.uv.y, (v.position.y - rect.y) / rect.height, 1e-4f);
  }
}

TEST(ShapesTest, SlicedKeepsCornersAndStretchesTheMiddle) {
  Shape s;
  AppendSliced(s, {0, 0, 300, 100}, {10, 20, 30, 40}, {0.1f, 0.2f, 0.3f, 0.4f});
  ASSERT_EQ(s.vertices.size(), 9u * 4u);
  // Lower-left corner quad.
  EXPECT_EQ(s.vertices[0].position, Vec2(0, 0));
  EXPECT_EQ(s.vertices[2].position, Vec2(10, 20));
  EXPECT_NEAR(s.vertices[2].uv.x, 0.1f, 1e-6f);
  EXPECT_NEAR(s.vertices[2].uv.y, 0.2f, 1e-6f);
  // Middle quad: from the inner corners, uv between the borders.
  const auto& middle = s.vertices[4 * 4];
  EXPECT_EQ(middle.position, Vec2(10, 20));
  EXPECT_EQ(s.vertices[4 * 4 + 2].position, Vec2(270, 60));
  EXPECT_NEAR(s.vertices[4 * 4 + 2].uv.x, 0.7f, 1e-6f);
  EXPECT_NEAR(s.vertices[4 * 4 + 2].uv.y, 0.6f, 1e-6f);
  EXPECT_NEAR(Measure(s).area, 300.0f * 100.0f, 1e-2f);
}

TEST(ShapesTest, SlicedBordersShrinkWhenTheRectangleIsTooSmall) {
  Shape s;
  // Borders of 40 + 40 in a 40-wide rectangle become 20 + 20; the middle column vanishes.
  AppendSliced(s, {0, 0, 40, 200}, {40, 10, 40, 10}, {0.25f, 0.1f, 0.25f, 0.1f});
  EXPECT_EQ(s.vertices.size(), 6u * 4u);
  for (const auto& v : s.vertices) EXPECT_TRUE(v.position.x == 0 || v.position.x == 20 || v.position.x == 40);
  EXPECT_NEAR(Measure(s).area, 40.0f * 200.0f, 1e-2f);
}

TEST(ShapesTest, LinearFillsCoverTheirShareFromTheOrigin) {
  struct Case {
    Image::FillMethod method;
    int origin;
    Rect expected;
  };
  const Rect rect{10, 20, 200, 100};
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0, {10, 20, 50, 100}},
      {Image::FillMethod::Horizontal, 1, {160, 20, 50, 100}},
      {Image::FillMethod::Vertical, 0, {10, 20, 200, 25}},
      {Image::FillMethod::Vertical, 1, {10, 95, 200, 25}},
  };
  for (const Case& c : cases) {
    Shape s;
    AppendFilled(s, rect, c.method, 0.25f, c.origin, true);
    ASSERT_EQ(s.vertices.size(), 4u);
    EXPECT_EQ(s.vertices[0].position, c.expected.min());
    EXPECT_EQ(s.vertices[2].position, c.expected.max());
    ExpectUvFollowsPosition(s, rect);
  }
}

TEST(ShapesTest, EmptyAndFullFills) {
  Shape empty, full;
  AppendFilled(empty, {0, 0, 10, 10}, Image::FillMethod::Radial360, 0, 0, true);
  AppendFilled(full, {0, 0, 10, 10}, Image::FillMethod::Radial360, 1.5f, 0, true);
  EXPECT_TRUE(empty.indices.empty());
  EXPECT_NEAR(Measure(full).area, 100, 1e-3f);
}

TEST(ShapesTest, RadialFillCoversItsShareOnTheRightSide) {
  // A quarter sweep from each origin, both ways: area and the quadrant it lands in.
  struct Case {
    int origin;
    bool clockwise;
    Vec2 quadrant;  // sign of the centroid
  };
  const Case cases[] = {
      {0, true, {-1, -1}}, {0, false, {1, -1}}, {1, true, {1, -1}}, {1, false, {1, 1}},
      {2, true, {1, 1}},   {2, false, {-1, 1}}, {3, true, {-1, 1}}, {3, false, {-1, -1}},
  };
  const Rect rect{-50, -50, 100, 100};
  for (const Case& c : cases) {
    Shape s;
    AppendFilled(s, rect, Image::FillMethod::Radial360, 0.25f, c.origin, c.clockwise);
    AreaAndCentroid m = Measure(s);
    EXPECT_NEAR(m.area, 2500, 1e-2f) << c.origin << c.clockwise;
    EXPECT_GT(m.centroid.x * c.quadrant.x, 10) << c.origin << c.clockwise;
    EXPECT_GT(m.centroid.y * c.quadrant.y, 10) << c.origin << c.clockwise;
    ExpectUvFollowsPosition(s, rect);
  }
}

TEST(ShapesTest, RadialFillAreaFollowsTheAmountInAWideRectangle) {
  // The sweep is an angle in the rectangle's own square, so the area is the
  // amount's share at every eighth (the corners and the sides' middles).
  for (float amount : {0.125f, 0.375f, 0.5f, 0.625f, 0.875f}) {
    for (bool clockwise : {true, false}) {
      Shape s;
      AppendFilled(s, {0, 0, 400, 100}, Image::FillMethod::Radial360, amount, 2, clockwise);
      EXPECT_NEAR(Measure(s).area, amount * 40000, 1) << amount;
    }
  }
}

TEST(ShapesTest, PreserveAspectCentresThePicture) {
  EXPECT_EQ(FitPreservingAspect({0, 0, 200, 100}, {50, 50}), (Rect{50, 0, 100, 100}));
  EXPECT_EQ(FitPreservingAspect({0, 0, 100, 300}, {20, 10}), (Rect{0, 125, 100, 50}));
  EXPECT_EQ(FitPreservingAspect({0, 0, 100, 300}, {0, 10}), (Rect{0, 0, 100, 300}));
}

}  // namespace
}  // namespace engine
