/*
 * Runs tweens by stepping a seeded world and reads the object's position or scale between steps.
 * Ten default steps of 0.1 s make up the one second that a tween or loop pass lasts here, so
 * expected values follow from the number of frames. Completion callbacks and activeCount show
 * whether a tween has ended and left the world.
 */
#include <gtest/gtest.h>

#include "engine/core/Tween.h"
#include "engine/core/World.h"

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  World world{WorldOptions::Seeded(7)};
  // Initialised from `world`, so it must stay declared after it.
  GameObject& target = world.CreateObject("t");
};

TEST_F(TweenTest, MoveUsesTheDefaultEasingFromTheStartValue) {
  target.rect().anchoredPosition = {10, 0};
  bool done = false;
  world.tweens().MoveX(target, 110, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  Frames(5);
  // Halfway from 10 to 110: 10 + 100 × 0.5 = 60.
  EXPECT_NEAR(target.rect().anchoredPosition.x, 60, 1e-3);
  Frames(5);
  EXPECT_NEAR(target.rect().anchoredPosition.x, 110, 1e-3);
  EXPECT_TRUE(done);
  world.tweens().MoveY(target, 100, 1.0f);
  Frames(5);
  EXPECT_NEAR(target.rect().anchoredPosition.y, 100 * ApplyEase(kDefaultEase, 0.5f), 1e-3);
  EXPECT_GT(target.rect().anchoredPosition.y, 50) << "the default easing slows towards the end";
}

TEST_F(TweenTest, YoyoLoopsGoForwardsThenBackwards) {
  // -1 loops without end: 1 s reaches 100, 2 s is back at 0 and 2.3 s is at 30 on the next way up,
  // with the tween still active.
  world.tweens().MoveX(target, 100, 1.0f).SetEase(Ease::Linear).SetLoops(-1, TweenLoop::Yoyo);
  Frames(10);
  EXPECT_NEAR(target.rect().anchoredPosition.x, 100, 1e-3);
  Frames(5);
  EXPECT_NEAR(target.rect().anchoredPosition.x, 50, 1e-3);
  Frames(5);
  EXPECT_NEAR(target.rect().anchoredPosition.x, 0, 1e-3);
  Frames(3);
  EXPECT_NEAR(target.rect().anchoredPosition.x, 30, 1e-3);
  EXPECT_EQ(world.tweens().activeCount(), 1u);
}

TEST_F(TweenTest, PunchReturnsToTheStartScale) {
  target.rect().localScale = {2, 2};
  bool done = false;
  world.tweens().PunchScale(target, {0.5f, 0.5f}, 1.0f, 0, 0).OnComplete([&] { done = true; });
  Frames(5);
  EXPECT_NEAR(target.rect().localScale.x, 2.5f, 1e-3) << "halfway is the top of the single swing";
  Frames(5);
  EXPECT_NEAR(target.rect().localScale.x, 2.0f, 1e-3);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndSettles) {
  world.tweens().ShakeScale(target, 1.0f, {0.2f, 0.2f}, 10);
  for (int i = 0; i < 9; ++i) {
    Frames(1);
    // The extra 1e-4 allows for float rounding; after the tenth frame the scale must be exactly 1
    // again.
    EXPECT_LE(std::abs(target.rect().localScale.x - 1), 0.2f + 1e-4f);
  }
  Frames(1);
  EXPECT_EQ(target.rect().localScale, (Vec2{1, 1}));
}

TEST_F(TweenTest, KillByTargetCanCompleteAndKillAllStopsEverything) {
  GameObject& other = world.CreateObject("other");
  world.tweens().MoveX(target, 100, 1.0f);
  world.tweens().MoveX(other, 100, 1.0f);
  Frames(1);
  // The count covers the target's tween alone, and completing it moves x to 100 after just one
  // frame.
  EXPECT_EQ(world.tweens().Kill(target, true), 1);
  EXPECT_FLOAT_EQ(target.rect().anchoredPosition.x, 100);
  float otherX = other.rect().anchoredPosition.x;
  // The other tween ends where it stands and is not moved to its end value.
  world.tweens().KillAll();
  Frames(3);
  EXPECT_FLOAT_EQ(other.rect().anchoredPosition.x, otherX);
  EXPECT_EQ(world.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, DestroyedTargetsEndTheirTweens) {
  world.tweens().MoveX(target, 100, 1.0f);
  world.Destroy(&target);
  // Two frames are far short of the tween's 1 s, so it cannot have ended by running out.
  Frames(2);
  EXPECT_EQ(world.tweens().activeCount(), 0u);
}

}  // namespace
}  // namespace engine
