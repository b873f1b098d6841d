#include "framework/ui/Popup.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

namespace vajeh {
namespace {

// A popup on its own, with the hide hook counted.
class PopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    popup.gameObject().SetActive(false);
    Popup::onHideWithoutResult = [this] { ++hooks; };
  }
  void TearDown() override { Popup::onHideWithoutResult = nullptr; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(0.05);
  }
  void ShowCounted() {
    popup.Show({}, [this](bool cancelled, const std::any&) { closes.push_back(cancelled); });
  }

  engine::World world{engine::WorldOptions::Seeded(4)};
  Popup& popup = world.CreateObject("popup").AddComponent<Popup>();
  int hooks = 0;
  std::vector<bool> closes;
};

TEST_F(PopupTest, ATapDuringTheFadeOutClosesNothingMore) {
  ShowCounted();
  Frames(10);
  popup.Hide(false);
  Frames(1);  // the 0.25 s fade-out has begun
  popup.Hide(true);
  EXPECT_EQ(hooks, 1) << "the hook runs once per close";
  EXPECT_EQ(closes, std::vector<bool>{false}) << "the first close decides how it was closed";
  Frames(10);
  EXPECT_FALSE(popup.gameObject().activeSelf()) << "deactivated when the fade ends";
  popup.Hide(true);
  EXPECT_EQ(hooks, 1) << "a hidden popup ignores it";
}

TEST_F(PopupTest, EachShowingClosesOnceAndAShowDuringTheFadeOutKeepsItUp) {
  popup.Hide(true);
  EXPECT_EQ(hooks, 0) << "never shown";
  ShowCounted();
  popup.Hide(true);
  Frames(2);
  ShowCounted();  // while the fade-out runs
  Frames(10);
  EXPECT_TRUE(popup.gameObject().activeSelf()) << "the earlier fade-out does not switch it off";
  EXPECT_FLOAT_EQ(popup.GetComponent<engine::CanvasGroup>()->alpha, 1);
  popup.Hide(false);
  EXPECT_EQ(hooks, 2);
  EXPECT_EQ(closes, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace vajeh
