/*
 * Runs animations of an element's position, size, scale, alpha and colour over stepped frames and
 * reads the resulting values. The static factories attach an animation component to the element or
 * reuse the one of the same type, and the run starts with Play or, where so set, when the element
 * becomes active. World steps then advance it, and an animation made by a factory is removed once
 * its run ends, while a loop goes on until it is stopped. The last test covers the shake, twist
 * and pulse effects that a UI component base offers.
 */
#include "framework/ui/UIAnimation.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UIComponentBase.h"

namespace vajeh {
namespace {

using engine::CanvasGroup;
using engine::GameObject;

class UIAnimationTest : public ::testing::Test {
 protected:
  void Frames(int n, double dt = 0.125) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  engine::World world{engine::WorldOptions::Seeded(3)};
  GameObject& element = world.CreateObject("element");
};

TEST_F(UIAnimationTest, ZeroDurationAlphaEndsOnItsFirstFrame) {
  // A fade from 1 to 0.25 cannot yield -1, so that value would show that the callback did not run.
  float alphaAtFinish = -1;
  auto& a = UIAnimation::Alpha(element, 1, 0.25f, 0);
  // The alpha has to be read inside the callback, because after the frame both the animation and
  // the group it added are gone.
  a.OnAnimationFinished = [&](GameObject& o) { alphaAtFinish = o.GetComponent<CanvasGroup>()->alpha; };
  a.Play();
  ASSERT_NE(element.GetComponent<CanvasGroup>(), nullptr) << "a group is added for the alpha";
  Frames(1);
  EXPECT_FLOAT_EQ(alphaAtFinish, 0.25f);
  EXPECT_EQ(element.GetComponent<CanvasGroup>(), nullptr) << "destroying the animation removes its group";
  EXPECT_EQ(element.GetComponent<UIAnimation>(), nullptr);
}

TEST_F(UIAnimationTest, AGroupTheElementAlreadyHadStays) {
  // The group is there before the animation, so the animation did not add it and must leave it
  // behind when it is destroyed.
  element.AddComponent<CanvasGroup>();
  UIAnimation::Alpha(element, 1, 0, 0).Play();
  Frames(4);
  EXPECT_NE(element.GetComponent<CanvasGroup>(), nullptr);
}

TEST_F(UIAnimationTest, ReverseLoopRunsBackAndForthUntilStopped) {
  auto& a = UIAnimation::PositionX(element, 0, 1, 1.0f);
  a.loopType = UIAnimation::LoopType::Reverse;
  a.Play();
  std::vector<float> ends;
  for (int run = 0; run < 3; ++run) {
    // Eight frames are one second, a whole run, so the position is read at each turning point: 1,
    // 0, 1.
    Frames(8);
    ends.push_back(element.rect().anchoredPosition.x);
  }
  EXPECT_NEAR(ends[0], 1, 1e-4);
  EXPECT_NEAR(ends[1], 0, 1e-4);
  EXPECT_NEAR(ends[2], 1, 1e-4);
  // Five frames into the fourth run, x is on its way from 1 back to 0, and Stop leaves it there.
  Frames(5);
  a.Stop();
  float stoppedAt = element.rect().anchoredPosition.x;
  Frames(5);
  EXPECT_FLOAT_EQ(element.rect().anchoredPosition.x, stoppedAt);
  EXPECT_FALSE(a.isDestroyed) << "a stopped animation is not finished";
}

TEST_F(UIAnimationTest, FactoriesReuseTheLiveAnimationOfTheSameType) {
  UIAnimation& first = UIAnimation::ScaleX(element, 2, 1.0f);
  // This overload is given a start value, so it has to clear useCurrentFrom on the component that
  // the call above set up without one.
  UIAnimation& again = UIAnimation::ScaleX(element, 0, 3, 0.5f);
  UIAnimation& other = UIAnimation::ScaleY(element, 2, 1.0f);
  EXPECT_EQ(&first, &again);
  EXPECT_NE(&first, &other);
  EXPECT_FALSE(again.useCurrentFrom);
  EXPECT_FLOAT_EQ(again.fromValue, 0);
  EXPECT_TRUE(again.destroyOnFinish);
}

TEST_F(UIAnimationTest, AReusedAnimationForgetsHowItsEarlierRunWent) {
  int earlierFinished = 0;
  auto& first = UIAnimation::PositionX(element, 0, 10, 1.0f);
  first.style = UIAnimation::Style::EaseIn;
  first.loopType = UIAnimation::LoopType::Reverse;
  first.startDelay = 0.5f;
  first.OnAnimationFinished = [&](GameObject&) { ++earlierFinished; };
  first.Play();
  // These 0.75 s cover the 0.5 s delay and 0.25 s of the run. The factory below thus meets an
  // animation in motion whose style, loop, delay and callback have all been changed.
  Frames(6);
  auto& again = UIAnimation::PositionX(element, 100, 200, 1.0f);
  ASSERT_EQ(&again, &first);
  again.Play();
  Frames(4);
  // Half of the way from 100 to 200 is 150. A leftover EaseIn would give 112.5 here, and a
  // leftover delay would have used up the half second.
  EXPECT_NEAR(element.rect().anchoredPosition.x, 150, 1e-3) << "linear, at once";
  Frames(4);
  EXPECT_EQ(UIAnimation::GetAnimation(element, UIAnimation::Type::PositionX), nullptr) << "one run, then gone";
  // Were the reverse loop still in force, these frames would move x away from 200 again.
  Frames(4);
  EXPECT_FLOAT_EQ(element.rect().anchoredPosition.x, 200);
  EXPECT_EQ(earlierFinished, 0) << "the earlier run's completion is not called";
}

// A group shares an id across properties: playing or stopping by id reaches
// every animation of the group and none outside it.
TEST_F(UIAnimationTest, AnimationsOfOneIdPlayAndStopTogether) {
  auto& x = UIAnimation::PositionX(element, 0, 10, 1.0f);
  auto& y = UIAnimation::PositionY(element, 0, 10, 1.0f);
  auto& width = UIAnimation::Width(element, 0, 10, 1.0f);
  x.id = y.id = "bounce";
  width.id = "grow";
  width.startDelay = 0.5f;
  EXPECT_EQ(UIAnimation::GetAnimationsById(element, "bounce").size(), 2u);

  UIAnimation::PlayAllById(element, "bounce");
  EXPECT_TRUE(x.IsPlaying());
  EXPECT_TRUE(y.IsPlaying());
  EXPECT_FALSE(width.IsPlaying());
  width.Play();
  EXPECT_TRUE(width.IsPlaying()) << "waiting out its delay counts as playing";

  // After 0.25 s x and y are moving while width still waits out its 0.5 s delay, so stopping
  // "bounce" must also leave a waiting animation alone.
  Frames(2);
  UIAnimation::StopAllById(element, "bounce");
  EXPECT_FALSE(x.IsPlaying());
  EXPECT_FALSE(y.IsPlaying());
  EXPECT_TRUE(width.IsPlaying());
  const float stoppedAt = element.rect().anchoredPosition.x;
  Frames(4);
  EXPECT_FLOAT_EQ(element.rect().anchoredPosition.x, stoppedAt);
}

TEST_F(UIAnimationTest, PlayOnStartWaitsForTheElementToBecomeActive) {
  GameObject& hidden = world.CreateObject("hidden");
  hidden.SetActive(false);
  auto& a = hidden.AddComponent<UIAnimation>();
  a.type = UIAnimation::Type::PositionX;
  a.toValue = 8;
  a.duration = 0.5f;
  a.playOnStart = true;
  Frames(2);
  EXPECT_FALSE(a.IsPlaying());
  hidden.SetActive(true);
  Frames(1);
  EXPECT_TRUE(a.IsPlaying());
  // Four frames are the full 0.5 s duration, enough even if the starting frame above did not
  // advance the animation.
  Frames(4);
  EXPECT_FLOAT_EQ(hidden.rect().anchoredPosition.x, 8);
}

TEST_F(UIAnimationTest, EasingsAndDelay) {
  struct Case {
    UIAnimation::Style style;
    float atHalf;
  };
  // The easings are cubic: half-way, EaseIn gives 0.5 * 0.5 * 0.5 = 0.125 and EaseOut gives 1 -
  // 0.125 = 0.875.
  const Case cases[] = {
      {UIAnimation::Style::Linear, 0.5f}, {UIAnimation::Style::EaseIn, 0.125f}, {UIAnimation::Style::EaseOut, 0.875f}};
  for (const Case& c : cases) {
    // Each style gets its own object, because the factory would hand back the previous style's
    // Width animation while that is still alive.
    GameObject& o = world.CreateObject("o");
    auto& a = UIAnimation::Width(o, 0, 100, 1.0f);
    a.style = c.style;
    a.startDelay = 0.25f;
    a.startOnFirstFrame = true;
    a.Play();
    // No frame has run yet, so with startOnFirstFrame the start value must be applied by Play
    // itself.
    EXPECT_FLOAT_EQ(o.rect().sizeDelta.x, 0) << "the start value is set during the delay";
    Frames(2);  // the delay
    Frames(4);
    EXPECT_NEAR(o.rect().sizeDelta.x, 100 * c.atHalf, 1e-3);
  }
}

TEST_F(UIAnimationTest, CustomCurvesOvershootButColoursAreClamped) {
  auto& a = UIAnimation::PositionY(element, 0, 100, 1.0f);
  a.style = UIAnimation::Style::Custom;
  // The middle key has the value 1.5 at time 0.5, exactly where four frames land, so y becomes 1.5
  // * 100 = 150, beyond its end value.
  a.animationCurve = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
  a.Play();
  Frames(4);
  EXPECT_NEAR(element.rect().anchoredPosition.y, 150, 1e-3);

  auto& image = element.AddComponent<engine::Image>();
  auto& c = UIAnimation::Color(element, {0, 0, 0, 1}, {1, 1, 1, 1}, 1.0f);
  c.style = UIAnimation::Style::Custom;
  c.animationCurve = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
  c.Play();
  Frames(4);
  // The same key would give a red of 1.5 if colours were not clamped.
  EXPECT_FLOAT_EQ(image.color.r, 1);
}

TEST_F(UIAnimationTest, ColourOnAnElementWithoutGraphicLogsAndDoesNothing) {
  std::vector<std::string> errors;
  int sub = engine::Log::Subscribe([&](engine::LogLevel level, std::string_view m) {
    if (level == engine::LogLevel::Error) errors.emplace_back(m);
  });
  UIAnimation::Color(element, {1, 0, 0, 1}, 1.0f).Play();
  engine::Log::Unsubscribe(sub);
  ASSERT_EQ(errors.size(), 1u);
  // The message has to name the animation type, the element and what is missing, but its exact
  // wording is left open.
  EXPECT_NE(errors[0].find("Color"), std::string::npos);
  EXPECT_NE(errors[0].find("element"), std::string::npos);
  EXPECT_NE(errors[0].find("graphic"), std::string::npos);
}

// Adds nothing of its own and only gives the test below a component type with the base's effects.
class Effects : public UIComponentBase {};

TEST_F(UIAnimationTest, ShakeEndsWhereItStartedAndARestartStopsTheFirst) {
  auto& fx = element.AddComponent<Effects>();
  // Resting at 10 instead of 0 tells a return to the starting place from a return to the origin.
  element.rect().anchoredPosition.x = 10;
  fx.Shake(10, 4, 5, 0.125f);
  Frames(2);
  // The first shake may have moved the element by now. The second must still end at 10, so it
  // cannot take the displaced position as its resting place.
  fx.Shake(10, 4, 5, 0.125f);  // restarts the effect
  float lowest = 10, highest = 10;
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    lowest = std::min(lowest, element.rect().anchoredPosition.x);
    highest = std::max(highest, element.rect().anchoredPosition.x);
  }
  EXPECT_NEAR(element.rect().anchoredPosition.x, 10, 1e-4);
  // The bounds lie 5 on either side of the starting x. The check that the lowest value is under 9
  // makes sure that there was a shake at all.
  EXPECT_GE(lowest, 5 - 1e-4);
  EXPECT_LE(highest, 15 + 1e-4);
  EXPECT_LT(lowest, 9);

  fx.Twist(3, 8, 0.125f);
  // Twenty frames are 2.5 s, which lets the twist finish before its rest angle is read and the
  // pulse begins.
  Frames(20);
  EXPECT_NEAR(element.rect().localRotationZ, 0, 1e-4);
  fx.Pulse({1, 1}, 2, 1.2f, 0.25f);
  Frames(20);
  EXPECT_NEAR(element.rect().localScale.x, 1, 1e-4);
}

}  // namespace
}  // namespace vajeh
