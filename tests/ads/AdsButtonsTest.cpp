#include "ads/AdsButtons.h"

#include <gtest/gtest.h>

#include "ads/RewardedVideoAds.h"
#include "engine/core/World.h"

namespace vajeh {
namespace {

class AdsButtonsTest : public ::testing::Test {
 protected:
  template <class B>
  B& Make() {
    engine::GameObject& o = world.CreateObject("button");
    return o.AddComponent<B>();
  }
  void Frame() { world.Step(1.0 / 60); }
  static float X(const engine::Component& c) { return c.gameObject().rect().localScale.x; }
  engine::World world{engine::WorldOptions::Seeded(1)};
  engine::PointerEventData e;
};

TEST_F(AdsButtonsTest, TheGameScreensAdvertButtonRestsWhilePressedAndStaysSmallAfterATap) {
  GameAdsButton& button = Make<GameAdsButton>();
  Frame();
  EXPECT_NE(X(button), 1) << "it breathes";
  button.OnPointerDown(e);
  EXPECT_EQ(X(button), 1) << "a press puts it back at rest";
  EXPECT_FALSE(button.isTouch());
  button.OnPointerClick(e);
  button.OnPointerExit(e);
  Frame();
  EXPECT_LE(X(button), 0.6f) << "after the tap it is small";
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_LE(X(button), 0.6f) << "and stays so until the next press";
  button.OnPointerDown(e);
  EXPECT_EQ(X(button), 1);
}

TEST_F(AdsButtonsTest, TheMenusAdvertButtonStaysPressedAfterAClickOnlyWithARewardedAdvert) {
  for (bool rewarded : {false, true}) {
    MenuAdsButton& button = Make<MenuAdsButton>();
    if (rewarded) button.rewardedAds = &button.gameObject().AddComponent<RewardedVideoAds>();
    Frame();
    button.OnPointerDown(e);
    button.OnPointerClick(e);
    EXPECT_EQ(button.isTouch(), rewarded);
  }
}

}  // namespace
}  // namespace vajeh
