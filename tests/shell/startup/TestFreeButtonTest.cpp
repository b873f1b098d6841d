#include "shell/startup/TestFreeButton.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace vajeh {
namespace {

using engine::GameObject;

// A first scene with the button, and a game scene whose load takes ten steps.
class TestFreeButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scenes().Register({"Test", [this](engine::World& w) { Build(w); }, {}});
    std::vector<std::function<void()>> steps(10, [this] { ++loadSteps; });
    world.scenes().Register({"Game",
                             [this](engine::World& w) {
                               ++gameBuilds;
                               w.CreateObject("game_root");
                             },
                             steps});
    // The bar's fill outlives the scene, so that it shows where the bar ended.
    fill = &world.CreateObject("fill");
    world.DontDestroyOnLoad(*fill);
    world.scenes().LoadSceneNow(0);
  }
  void Build(engine::World& w) {
    GameObject& root = w.CreateObject("root");
    root.SetActive(false);
    GameObject& bar = w.CreateObject("bar", &root);
    slider = &bar.AddComponent<engine::Slider>();
    slider->fillRect = fill;
    GameObject& label = w.CreateObject("text", &root);
    text = &label.AddComponent<engine::Text>();
    GameObject& o = w.CreateObject("reload", &root);
    button = &o.AddComponent<TestFreeButton>();
    button->sslider = &bar;
    button->progressTextGo = &label;
    root.SetActive(true);
  }
  void Frame() { world.Step(1.0 / 60); }

  engine::World world{engine::WorldOptions::Seeded(2)};
  TestFreeButton* button = nullptr;
  engine::Slider* slider = nullptr;
  engine::Text* text = nullptr;
  GameObject* fill = nullptr;
  int loadSteps = 0;
  int gameBuilds = 0;
};

TEST_F(TestFreeButtonTest, LoadsTheGameSceneOnceBehindItsBarAndLetsItInAtNinetyPercent) {
  EXPECT_FALSE(slider->gameObject().activeSelf()) << "bar and text wait hidden";
  EXPECT_FALSE(text->gameObject().activeSelf());
  engine::PointerEventData e;
  button->OnPointerClick(e);
  EXPECT_TRUE(button->loading());
  Frame();
  button->OnPointerClick(e);  // a second click while the first load runs is ignored
  float shownBeforeTheEnd = 0;
  for (int i = 0; i < 60 && world.scenes().activeSceneName() == "Test"; ++i) {
    shownBeforeTheEnd = fill->rect().anchorMax.x;
    Frame();
    if (world.scenes().activeSceneName() != "Test") break;
    EXPECT_TRUE(slider->gameObject().activeSelf());
    if (!text->text.empty()) {
      EXPECT_TRUE(text->text.find(engine::ShapeRtl(u"چند لحظه صبر...")) != std::u16string::npos) << "shaped";
    }
  }
  EXPECT_FLOAT_EQ(shownBeforeTheEnd, 0.81f) << "nine of the ten steps";
  EXPECT_FLOAT_EQ(fill->rect().anchorMax.x, 1) << "at 90 % the bar is full and the scene comes in";
  EXPECT_EQ(world.scenes().activeSceneName(), "Game");
  EXPECT_EQ(gameBuilds, 1);
  EXPECT_EQ(loadSteps, 10) << "one load, not two";
}

}  // namespace
}  // namespace vajeh
