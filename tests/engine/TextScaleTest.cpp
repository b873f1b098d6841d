/*
 * Scales the text of a label inside a row and compares the resulting font size, best-fit flag,
 * minimum size and fitting box with a table of expected layouts. Each case builds its own world,
 * so no case sees another's objects. A second test covers the factor itself, which is set and read
 * through a world.
 */
#include "engine/ui/TextScale.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// A label of 300 x 90 in a row of 760 x `rowHeight`, `offset` above the row's centre.
TEST(TextScale, AScaledTextGrowsWithinTheRoomItsParentLeavesAndNeverBelowItsDesignedSize) {
  struct Case {
    float factor;
    bool bestFit;
    float rowHeight, offset;
    ScaledTextLayout expected;
  };
  // Font sizes lose their fraction: 46 × 1.4 = 64.4 gives 64 and 46 × 1.2 = 55.2 gives 55. With
  // the label 20 above the centre of a 140 row, the nearer edge is 70 - 20 = 50 away, so the box
  // may be 2 × 50 = 100 high and not 90 × 1.4 = 126.
  const Case cases[] = {
      {1.0f, false, 140, 0, {46, false, 10, {}}},
      {1.0f, true, 140, 0, {46, true, 10, {300, 90}}},
      {1.4f, false, 140, 0, {64, true, 46, {300, 126}}},
      {1.4f, false, 100, 0, {64, true, 46, {300, 100}}},   // the row leaves 100
      {1.4f, false, 140, 20, {64, true, 46, {300, 100}}},  // 50 above the centre, 90 below
      {1.4f, false, 60, 0, {64, true, 46, {300, 90}}},     // never smaller than its own box
      {1.2f, true, 140, 0, {55, true, 10, {300, 108}}},    // a shrinking text keeps its floor
  };
  for (const Case& c : cases) {
    World world{WorldOptions::Seeded(1)};
    GameObject& row = world.CreateObject("row");
    row.rect().sizeDelta = {760, c.rowHeight};
    GameObject& label = world.CreateObject("label", &row);
    label.rect().sizeDelta = {300, 90};
    label.rect().anchoredPosition = {100, c.offset};
    Text& text = label.AddComponent<Text>();
    text.fontSize = 46;
    text.bestFit = c.bestFit;
    const ScaledTextLayout got = ScaleText(text, c.factor);
    SCOPED_TRACE(testing::Message() << c.factor << " in " << c.rowHeight << " at " << c.offset);
    EXPECT_EQ(got.fontSize, c.expected.fontSize);
    EXPECT_EQ(got.bestFit, c.expected.bestFit);
    EXPECT_EQ(got.minSize, c.expected.minSize);
    EXPECT_FLOAT_EQ(got.fitBox.x, c.expected.fitBox.x);
    EXPECT_FLOAT_EQ(got.fitBox.y, c.expected.fitBox.y);
  }
}

TEST(TextScale, TheWorldsFactorIsOneUntilSet) {
  World world{WorldOptions::Seeded(1)};
  EXPECT_FLOAT_EQ(TextScale::Of(world), 1);
  TextScale::Set(world, 1.2f);
  // The second value replaces the first; multiplying them would give 1.68.
  TextScale::Set(world, 1.4f);
  EXPECT_FLOAT_EQ(TextScale::Of(world), 1.4f);
}

}  // namespace
}  // namespace engine
