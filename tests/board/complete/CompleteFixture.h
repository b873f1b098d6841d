#pragma once
// A game scene for the level-complete screen: the save file in a fresh folder,
// the game manager with packs made from short level texts, the coin counter,
// and the screen from its builder.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/complete/LevelCompleteHandler.h"
#include "board/complete/LevelCompleteTemplates.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "framework/save/SaveManager.h"
#include "progress/GameManager.h"
#include "progress/ui/CoinAnimationManager.h"
#include "tests/board/ArtSupport.h"
#include "tests/support/SaveTestSupport.h"

namespace vajeh::testing {

// A pack of `levels` levels of `type`, each with `words` words.
inline levels::PackInfo Pack(int levels, int type = 0, int words = 2) {
  levels::PackInfo pack;
  for (int i = 0; i < levels; ++i) {
    std::string text = "hint " + std::to_string(i) + "\n" + std::to_string(type) + "\nanswer " + std::to_string(i);
    for (int w = 0; w < words; ++w) text += "\nword" + std::string(1, static_cast<char>('a' + w));
    if (levels::HasWriterLine(type)) text += "\nwriter";
    pack.levelFiles.push_back(levels::TextAsset::FromText("level", text));
  }
  return pack;
}

class CompleteFixture : public ::testing::Test {
 protected:
  // `prepare` runs on the new world before anything is made (render services, themes).
  void Build(std::vector<levels::PackInfo> packs,
             engine::WorldOptions options = WithGameArt(engine::WorldOptions::Seeded(5)),
             const std::function<void(engine::World&)>& prepare = {}) {
    options.paths.dataDir = dir.path();
    world = std::make_unique<engine::World>(std::move(options));
    if (prepare) prepare(*world);
    world->CreateObject("save").AddComponent<SaveManager>();
    canvas = &world->CreateObject("Canvas");
    canvas->SetActive(false);
    canvas->AddComponent<engine::Canvas>();
    canvas->rect().StretchToParent();
    auto& gmObject = world->CreateObject("GameManager", canvas);
    auto& gm = gmObject.AddComponent<GameManager>();
    gm.config.packCompleteReward = 200;
    gm.config.startingCoins = 100;
    gm.packInfos = std::move(packs);
    AddCoinCounter();
    screen = &BuildLevelCompleteScreen(*canvas).handler;
    canvas->SetActive(true);
    world->Step(1.0 / 60);
  }
  void AddCoinCounter() {
    engine::GameObject& o = world->CreateObject("Coins", canvas);
    auto& coins = o.AddComponent<CoinAnimationManager>();
    engine::GameObject& coin = world->CreateObject("coin", canvas);
    coin.AddComponent<engine::Image>().sprite = "art/icons/coin.svg";
    coin.rect().sizeDelta = {90, 90};
    coin.SetActive(false);
    coins.coinTemplate = &coin;
    coins.animationContainer = &world->CreateObject("flights", canvas);
    coins.animateToMarker = &world->CreateObject("counter_coin", canvas);
    coins.coinsText = &world->CreateObject("counter", canvas).AddComponent<engine::Text>();
  }
  GameManager& gm() { return *GameManager::Of(*world); }
  // Plays level `number` after `lastCompleted` levels and completes it.
  bool Complete(int number, int lastCompleted) {
    gm().progress.LastCompletedLevel = lastCompleted;
    levels::PackInfo* pack = nullptr;
    levels::LevelData* level = nullptr;
    EXPECT_TRUE(gm().GetPackAndLevel0(number, pack, level));
    gm().StartLevel(*pack, *level);
    screen->Hide();
    bool inOrder = gm().LevelCompleted(number);
    screen->ShowLevelComplete(inOrder);
    return inOrder;
  }
  void Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world->Step(1.0 / 60);
  }
  void Wait(float seconds) { Wait(static_cast<double>(seconds)); }
  nlohmann::ordered_json State() {
    nlohmann::ordered_json state;
    screen->ReportState(state);
    return state["levelComplete"];
  }
  int CoinsInFlight() {
    int n = 0;
    for (const auto& c : world->Find("Canvas/flights")->children()) n += c->activeSelf();
    return n;
  }

  TempDir dir;
  std::unique_ptr<engine::World> world;
  engine::GameObject* canvas = nullptr;
  LevelCompleteHandler* screen = nullptr;
};

}  // namespace vajeh::testing
