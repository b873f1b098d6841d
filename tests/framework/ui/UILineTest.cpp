#include "framework/ui/UILine.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace vajeh {
namespace {

using engine::Vec2;

// Fans are three vertices per triangle with the centre last; quads are four.
constexpr int kRoundness = 4;
constexpr size_t kCap = 3 * kRoundness;

LineMesh Mesh(const std::vector<Vec2>& points, float thickness = 2) {
  LineMesh mesh;
  BuildLineMesh(points, thickness, kRoundness, mesh);
  return mesh;
}

TEST(UILineMesh, PartsOfEachShape) {
  struct Case {
    const char* name;
    std::vector<Vec2> points;
    size_t vertices;
  };
  const Case cases[] = {
      {"no points", {}, 0},
      {"one point", {{3, 4}}, 0},
      {"one segment: two caps and a quad", {{0, 0}, {10, 0}}, 2 * kCap + 4},
      {"straight on: no joint fan", {{0, 0}, {10, 0}, {20, 0}}, 2 * kCap + 8},
      {"a left turn: one joint fan", {{0, 0}, {10, 0}, {10, 10}}, 3 * kCap + 8},
      {"a right turn: one joint fan", {{0, 0}, {10, 0}, {10, -10}}, 3 * kCap + 8},
      {"a repeated point adds no segment", {{0, 0}, {10, 0}, {10, 0}, {20, 0}}, 2 * kCap + 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineMesh mesh = Mesh(c.points);
    EXPECT_EQ(mesh.vertices.size(), c.vertices);
    EXPECT_EQ(mesh.indices.size() % 3, 0u);
    for (int i : mesh.indices) EXPECT_LT(static_cast<size_t>(i), mesh.vertices.size());
  }
}

// The joint fan of a turn lies round the corner outside the turn: for a turn
// up (left) from a line going right, below and right of the corner.
TEST(UILineMesh, ATurnFansItsOuterCorner) {
  struct Case {
    const char* name;
    Vec2 third;
    float outerY;  // the side of the first segment the fan is on
  };
  for (const Case& c : {Case{"left turn", {10, 10}, -1}, Case{"right turn", {10, -10}, 1}}) {
    SCOPED_TRACE(c.name);
    LineMesh mesh = Mesh({{0, 0}, {10, 0}, c.third}, 2);
    const size_t fan = kCap + 8;  // after the first cap and both quads
    for (size_t v = fan; v < fan + kCap; ++v) {
      const Vec2 p = mesh.vertices[v].position;
      EXPECT_GE(p.x, 10 - 1e-4f);
      EXPECT_GE(p.y * c.outerY, -1e-4f);
      EXPECT_LE(Vec2::Distance(p, {10, 0}), 2 + 1e-4f);
    }
    const Vec2 mid = mesh.vertices[fan + kCap / 2 - 3].position;  // an arc point half-way round
    EXPECT_GT(Vec2::Distance(mid, {10, 0}), 1.9f);
  }
}

TEST(UILineMesh, CapsAreHalfCirclesBehindTheEnds) {
  LineMesh mesh = Mesh({{0, 0}, {10, 0}}, 3);
  for (size_t v = 0; v < kCap; ++v) EXPECT_LE(mesh.vertices[v].position.x, 1e-4f) << v;  // first cap, behind x = 0
  for (size_t v = kCap + 4; v < mesh.vertices.size(); ++v) EXPECT_GE(mesh.vertices[v].position.x, 10 - 1e-4f) << v;
  EXPECT_FLOAT_EQ(mesh.vertices[kCap].position.y, 3) << "the quad reaches the thickness on either side";
  EXPECT_FLOAT_EQ(mesh.vertices[kCap + 2].position.y, -3);
}

TEST(UILineMesh, NoRoundnessDrawsOnlyTheQuads) {
  LineMesh mesh;
  BuildLineMesh({{0, 0}, {10, 0}, {10, 10}}, 2, 0, mesh);
  EXPECT_EQ(mesh.vertices.size(), 8u);
}

TEST(UILine, SetPointsKeepsARepeatedPointOnceAndTheMeshFollows) {
  engine::World world{engine::WorldOptions::Seeded(1)};
  auto& line = world.CreateObject("line").AddComponent<UILine>();
  line.SetPoints({{0, 0}, {0, 0}, {5, 0}, {5, 0}, {0, 0}});
  EXPECT_EQ(line.LinePoints(), (std::vector<Vec2>{{0, 0}, {5, 0}, {0, 0}}));
  world.Step(0.1);
  EXPECT_FALSE(line.graphic().vertices.empty());
  line.LinePoints() = {{1, 1}};
  line.LinePointsUpdated();
  world.Step(0.1);
  EXPECT_TRUE(line.graphic().vertices.empty()) << "one point draws nothing";
}

}  // namespace
}  // namespace vajeh
