/*
 * Drives the breathing scale with a fixed frame time, checks its two phases against each other,
 * and then checks the press shrink on its own.
 */
#include "framework/ui/Breathing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vajeh {
namespace {

TEST(Breathing, TheOppositePhaseMirrorsTheBreathWithinItsReach) {
  constexpr float step = 0.01f;
  Breathing in(step), out(step);
  in.Begin(true);
  out.Begin(false);
  engine::Vec2 a{1, 1}, b{1, 1};
  float highest = 1;
  for (int frame = 0; frame < 100; ++frame) {
    in.Breathe(a, 0.02f);
    out.Breathe(b, 0.02f);
    ASSERT_NEAR(a.x - 1, 1 - b.x, 1e-5f) << frame;
    ASSERT_FLOAT_EQ(a.x, a.y);
    // A swing takes about ten steps of 0.01; the eleventh allows for a float counter that turns
    // one frame late.
    ASSERT_LE(std::abs(a.x - 1), 11 * step + 1e-5f) << frame;
    highest = std::max(highest, a.x);
  }
  EXPECT_GE(highest, 1 + 9 * step) << "it grows first in phase";
  in.Rest();
  EXPECT_EQ(in.counter(), 0);
}

TEST(Breathing, ShrinkingStopsAtTheFirstStepBelowTheSmallestSize) {
  struct Case {
    engine::Vec2 scale;
    bool moves;
  };
  // x alone decides when to stop: {1.3, 0.9} loses about 0.7 on both axes, leaving y near 0.2,
  // while {0.4, 1} stays as it is.
  const Case cases[] = {{{1, 1}, true}, {{1.3f, 0.9f}, true}, {{0.6f, 0.6f}, false}, {{0.4f, 1}, false}};
  for (const Case& c : cases) {
    engine::Vec2 s = c.scale;
    Breathing::Shrink(s, 0.6f, 0.0003f);
    if (!c.moves) {
      EXPECT_EQ(s.x, c.scale.x);
      continue;
    }
    EXPECT_LE(s.x, 0.6f);
    EXPECT_GT(s.x, 0.6f - 0.0003f);
    EXPECT_NEAR(c.scale.x - s.x, c.scale.y - s.y, 1e-5f) << "both axes by the same amount";
  }
}

}  // namespace
}  // namespace vajeh
