#include "shell/startup/LoadingScreenController.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace vajeh {
namespace {

using engine::GameObject;

class LoadingScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scenes().Register({"Loading", [this](engine::World& w) { BuildLoading(w); }, {}});
    world.scenes().Register({"Game",
                             [](engine::World& w) { w.CreateObject("game_root"); },
                             {[] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}}});
    world.scenes().LoadSceneNow(0);
  }
  void BuildLoading(engine::World& w) {
    GameObject& root = w.CreateObject("loading_root");
    root.SetActive(false);
    GameObject& label = w.CreateObject("progress", &root);
    text = &label.AddComponent<engine::Text>();
    GameObject& bar = w.CreateObject("bar", &root);
    slider = &bar.AddComponent<engine::Slider>();
    controller = &root.AddComponent<LoadingScreenController>();
    controller->progressText = text;
    controller->slider = slider;
    root.SetActive(true);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0 / 60);
  }

  engine::World world{engine::WorldOptions::Seeded(3)};
  LoadingScreenController* controller = nullptr;
  engine::Text* text = nullptr;
  engine::Slider* slider = nullptr;
};

TEST_F(LoadingScreenTest, TheGameSceneIsLetInOnceTheBarPassesItsMark) {
  EXPECT_FALSE(controller->isloaded());
  EXPECT_EQ(slider->value(), 0);
  for (int i = 0; i < 60 && world.scenes().activeSceneName() == "Loading"; ++i) {
    Frames(1);
    if (world.scenes().activeSceneName() == "Loading" && controller->isloaded()) {
      EXPECT_EQ(slider->value(), 1) << "the bar is full once the scene is let in";
    }
  }
  EXPECT_EQ(world.scenes().activeSceneName(), "Game");
  EXPECT_NE(world.Find("game_root"), nullptr);
}

TEST_F(LoadingScreenTest, RetryTellsOfTheConnectionAndLoadsAgain) {
  Frames(2);
  controller->ReLoad();
  EXPECT_EQ(text->text, u".ﺖﻧﺮﺘﻨﯾﺍ ﻪﺑ ﻝﺎﺼﺗﺍ ﻞﮑﺸﻣ");
  for (int i = 0; i < 60 && world.scenes().activeSceneName() == "Loading"; ++i) Frames(1);
  EXPECT_EQ(world.scenes().activeSceneName(), "Game");
}

}  // namespace
}  // namespace vajeh
