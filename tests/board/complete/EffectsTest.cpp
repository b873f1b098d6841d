// The stamp animator and the confetti burst.

#include <gtest/gtest.h>

#include "board/complete/ParticleBurst.h"
#include "board/complete/StampAnimator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

namespace vajeh {
namespace {

class EffectsTest : public ::testing::Test {
 protected:
  void Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Step(1.0 / 60);
  }
  void Wait(float seconds) { Wait(static_cast<double>(seconds)); }
  engine::World world{engine::WorldOptions::Seeded(8)};
  engine::GameObject& canvas = world.CreateObject("Canvas");
};

TEST_F(EffectsTest, AStampDropsSlamsAndSettlesWhenPlayStampIsSet) {
  engine::GameObject& light = world.CreateObject("light", &canvas);
  engine::GameObject& paper = world.CreateObject("paper", &canvas);
  engine::GameObject& o = world.CreateObject("stamp", &canvas);
  auto& stamp = o.AddComponent<StampAnimator>();
  stamp.impactLight = &light;
  stamp.impactTarget = &paper;
  auto& group = *o.GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(group.alpha, 0) << "put away until played";

  stamp.SetBool("playStamp", true);
  Wait(stamp.dropDuration / 2);
  EXPECT_GT(o.rect().localScale.x, 1.5f) << "still high above the paper";
  EXPECT_GT(group.alpha, 0.5f);
  EXPECT_EQ(light.GetComponent<engine::CanvasGroup>()->alpha, 0) << "no light before the thud";
  Wait(stamp.dropDuration / 2 + 0.05f);
  EXPECT_TRUE(stamp.hasLanded());
  EXPECT_LT(o.rect().localScale.x, 1) << "squashed by the impact";
  EXPECT_NE(paper.rect().localScale.x, 1) << "the paper takes the blow";
  Wait(stamp.settleDuration + 0.6f);
  EXPECT_FLOAT_EQ(o.rect().localScale.x, 1);
  EXPECT_FLOAT_EQ(o.rect().localRotationZ, stamp.restRotation);
  EXPECT_EQ(group.alpha, 1);
  EXPECT_NEAR(light.GetComponent<engine::CanvasGroup>()->alpha, stamp.impactLightAlpha, 1e-5);
  EXPECT_FLOAT_EQ(paper.rect().localScale.x, 1);

  stamp.SetBool("playStamp", false);
  EXPECT_EQ(group.alpha, 0);
  EXPECT_EQ(light.GetComponent<engine::CanvasGroup>()->alpha, 0);
}

TEST_F(EffectsTest, ASwitchedOffStampForgetsAndPlaysAgainWhenSetOnceMore) {
  engine::GameObject& o = world.CreateObject("stamp", &canvas);
  auto& stamp = o.AddComponent<StampAnimator>();
  stamp.SetBool("playStamp", true);
  Wait(1.0);
  o.SetActive(false);
  EXPECT_FALSE(stamp.GetBool("playStamp"));
  o.SetActive(true);
  stamp.SetBool("playStamp", true);
  Wait(0.05);
  EXPECT_GT(o.rect().localScale.x, 2) << "the drop starts again from the top";

  engine::Log::SetStderrEnabled(false);
  stamp.SetBool("jump", true);
  engine::Log::SetStderrEnabled(true);
  EXPECT_FALSE(stamp.GetBool("jump"));
}

TEST_F(EffectsTest, ConfettiFliesUpFallsAndIsGoneAtTheEndOfItsLife) {
  engine::GameObject& o = world.CreateObject("burst", &canvas);
  auto& burst = o.AddComponent<ParticleBurst>();
  burst.sprites = {"art/fx/confetti_star.svg"};
  burst.colors = {engine::Color{1, 0, 0, 1}, engine::Color{0, 0, 1, 1}};
  burst.count = 12;
  burst.startDelay = 0.1f;
  burst.minAngle = burst.maxAngle = 90;
  burst.Play();
  EXPECT_TRUE(burst.isPlaying());
  EXPECT_EQ(o.childCount(), 12u);
  engine::GameObject& piece = *o.child(0);
  EXPECT_FALSE(piece.activeSelf()) << "nothing leaves before the delay";
  Wait(0.15f + burst.emitDuration);
  EXPECT_TRUE(piece.activeSelf());
  float highest = 0;
  float last = 0;
  for (int i = 0; i < 90; ++i) {
    Wait(1.0 / 60);
    last = piece.rect().anchoredPosition.y;
    highest = std::max(highest, last);
  }
  EXPECT_GT(highest, 150) << "thrown upwards";
  EXPECT_LT(last, highest) << "and falling again";
  auto* image = piece.GetComponent<engine::Image>();
  EXPECT_EQ(image->sprite, "art/fx/confetti_star.svg");
  EXPECT_FALSE(image->raycastTarget) << "confetti never takes a touch";

  Wait(burst.maxLifetime);
  EXPECT_FALSE(burst.isPlaying());
  for (const auto& c : o.children()) EXPECT_FALSE(c->activeSelf());
  burst.Play();
  EXPECT_EQ(o.childCount(), 12u) << "the pieces are reused";
  EXPECT_EQ(burst.aliveCount(), 12);
}

}  // namespace
}  // namespace vajeh
