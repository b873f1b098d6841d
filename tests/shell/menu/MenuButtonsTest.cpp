#include "shell/menu/MenuButtons.h"

#include <gtest/gtest.h>

#include "tests/progress/GameManagerFixture.h"

namespace vajeh {
namespace {

class PlayButtonTest : public testing::GameManagerFixture {
 protected:
  PlayButton& AddButton(engine::Vec2 scale) {
    engine::GameObject& o = world->CreateObject("play", world->Find("Canvas/main"));
    o.rect().localScale = scale;
    return o.AddComponent<PlayButton>();
  }
  static engine::Vec2 Scale(const PlayButton& b) { return b.gameObject().rect().localScale; }
  void Step() { world->Step(1.0 / 60); }
};

TEST_F(PlayButtonTest, PressedOrAwayFromTheMenuItShrinksToItsSmallSizeWithinOneFrame) {
  Build();
  PlayButton& button = AddButton({1.0f, 0.8f});
  engine::PointerEventData e;
  auto expectShrunk = [&](const char* when) {
    engine::Vec2 s = Scale(button);
    EXPECT_LE(s.x, PlayButton::kShrunkScale) << when;
    EXPECT_GT(s.x, PlayButton::kShrunkScale - PlayButton::kShrinkStep) << when;
    EXPECT_NEAR(1.0f - s.x, 0.8f - s.y, 1e-4) << "both axes shrink by the same steps, " << when;
  };
  button.OnPointerDown(e);
  Step();
  expectShrunk("pressed");
  button.OnPointerExit(e);
  EXPECT_EQ(Scale(button), (engine::Vec2{1.0f, 0.8f}));
  Step();
  EXPECT_NEAR(static_cast<double>(Scale(button).x), 1.0, static_cast<double>(PlayButton::kBreathStep) + 1e-6)
      << "breathing again on the menu";
  ScreenManager::Of(*world)->Show("game", false, true);
  Step();
  expectShrunk("on another screen");
}

TEST_F(PlayButtonTest, AClickStartsTheLevelAfterTheLastCompletedOne) {
  struct Case {
    int lastCompleted;
    int started;  // 0: none
    bool restored;
  };
  const Case cases[] = {{0, 1, false}, {7, 8, true}, {20, 0, false}};
  for (const Case& c : cases) {
    Build();
    PlayButton& button = AddButton({1, 1});
    Step();
    gm().progress.LastCompletedLevel = c.lastCompleted;
    engine::PointerEventData e;
    button.OnPointerDown(e);
    Step();
    button.OnPointerClick(e);
    EXPECT_EQ(controller.setUp, c.started ? std::vector<int>{c.started} : std::vector<int>{}) << c.lastCompleted;
    EXPECT_EQ(Scale(button) == (engine::Vec2{1, 1}), c.restored) << c.lastCompleted;
    EXPECT_TRUE(button.isPressed());
    controller.setUp.clear();
  }
}

}  // namespace
}  // namespace vajeh
