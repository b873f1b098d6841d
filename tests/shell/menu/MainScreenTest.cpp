#include "shell/menu/MainScreen.h"

#include <gtest/gtest.h>

#include "ads/InterstitialAds.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Graphic.h"
#include "levels/LevelTypes.h"
#include "shell/menu/MenuButtons.h"
#include "tests/progress/GameManagerFixture.h"

namespace vajeh {
namespace {

class CountingAds final : public InterstitialAds {
 public:
  bool TryShowInterstitialAd(std::function<void()>) override {
    ++asked;
    return false;
  }
  int asked = 0;
};

class MainScreenTest : public testing::GameManagerFixture {
 protected:
  MainScreen& BuildScreen(int lastCompleted) {
    Build();  // 20 levels in packs of 3, 10 and 7
    gm().progress.LastCompletedLevel = lastCompleted;
    world->services().Provide<InterstitialAds>(&ads);
    engine::GameObject& o = world->CreateObject("Main2", world->Find("Canvas"));
    auto& screen = o.AddComponent<MainScreen>();
    screen.playButtonText = &world->CreateObject("Level", &o).AddComponent<engine::Text>();
    screen.packText = &world->CreateObject("Pack", &o).AddComponent<engine::Text>();
    screen.updateButton = &world->CreateObject("Update", &o);
    engine::GameObject& play = world->CreateObject("Play", &o);
    screen.playButton = &play;
    button = &play.AddComponent<PlayButton>();
    return screen;
  }
  CountingAds ads;
  PlayButton* button = nullptr;
};

TEST_F(MainScreenTest, ThePlayControlNamesTheNextLevelOrThatEveryLevelIsDone) {
  struct Case {
    int lastCompleted;
    std::u16string caption;
  };
  const Case cases[] = {
      {0, u"۱ ﻪﻠﺣﺮﻣ"},
      {7, engine::ShapeRtl(u"8") + u" ﻪﻠﺣﺮﻣ"},
      {19, engine::ShapeRtl(u"20") + u" ﻪﻠﺣﺮﻣ"},
      {20, levels::EveryLevelDoneCaption()},
  };
  for (const Case& c : cases) {
    MainScreen& screen = BuildScreen(c.lastCompleted);
    for (auto& pack : gm().packInfos) pack.displayName = u"pack";
    screen.Show(false, true);
    EXPECT_EQ(screen.playButtonText->text, c.caption) << c.lastCompleted;
    EXPECT_FALSE(screen.updateButton->activeSelf());
    EXPECT_EQ(screen.packText->text.empty(), c.lastCompleted == 20) << c.lastCompleted;
  }
}

TEST_F(MainScreenTest, PlayStartsTheNextLevelAskingForAnInterstitialUnlessItIsTheFirst) {
  struct Case {
    int lastCompleted;
    std::vector<int> started;
    int adsAsked;
  };
  const Case cases[] = {{0, {1}, 0}, {7, {8}, 1}, {20, {}, 0}};
  for (const Case& c : cases) {
    MainScreen& screen = BuildScreen(c.lastCompleted);
    screen.Show(false, true);
    engine::PointerEventData e;
    button->OnPointerClick(e);  // the menu's play control goes through the screen
    EXPECT_EQ(controller.setUp, c.started) << c.lastCompleted;
    EXPECT_EQ(ads.asked, c.adsAsked) << c.lastCompleted;
    controller.setUp.clear();
    ads.asked = 0;
  }
}

}  // namespace
}  // namespace vajeh
