#include <gtest/gtest.h>

#include "engine/text/Shaping.h"
#include "progress/ui/CoinAnimationManager.h"
#include "progress/ui/ExtraWordsButton.h"
#include "progress/ui/HintButtonNew.h"
#include "tests/progress/GameManagerFixture.h"

namespace vajeh {
namespace {

class EconomyUiTest : public testing::GameManagerFixture {
 protected:
  void AddCoinCounter() {
    engine::GameObject& canvas = *world->Find("Canvas");
    engine::GameObject& o = world->CreateObject("Coins", &canvas);
    o.SetActive(false);
    auto& coins = o.AddComponent<CoinAnimationManager>();
    coins.amountPerCoin = 10;
    engine::GameObject& tmpl = world->CreateObject("coin", &canvas);
    tmpl.AddComponent<engine::Image>();
    tmpl.SetActive(false);
    coins.coinTemplate = &tmpl;
    coins.animationContainer = &world->CreateObject("flights", &canvas);
    coins.animateToMarker = &world->CreateObject("counter_coin", &canvas);
    auto& text = world->CreateObject("counter", &canvas).AddComponent<engine::Text>();
    coins.coinsText = &text;
    counter = &text;
    o.SetActive(true);
  }
  int CoinsInFlight() {
    int n = 0;
    for (const auto& c : world->Find("Canvas/flights")->children()) n += c->activeSelf();
    return n;
  }
  engine::Text* counter = nullptr;
};

TEST_F(EconomyUiTest, TwiceAsManyCoinsFlyAsAreCountedAndTheCounterEndsOnTheBalance) {
  Build();
  AddCoinCounter();
  gm().progress.NumCoins = 100;
  auto& coins = *CoinAnimationManager::Of(*world);
  coins.SetCoinsText(100);
  gm().AddCoinsAnimate(25, world->Find("Canvas/counter")->rect(), 0);
  EXPECT_EQ(coins.numCoinsAnimating(), 3);
  world->Step(0.05);
  EXPECT_EQ(CoinsInFlight(), 6);
  EXPECT_EQ(gm().progress.NumCoins, 125) << "the balance changes at once";
  Wait(3);
  EXPECT_EQ(counter->text, engine::ShapeRtl(u"125"));
  EXPECT_EQ(CoinsInFlight(), 0);
  EXPECT_LT(coins.numCoinsAnimating(), 0) << "the second half of the coins counts below zero";
}

TEST_F(EconomyUiTest, AnOldSaveGetsTwentyFingerHintsWhenTheButtonFirstShows) {
  Build({3}, R"({"game_manager": {"hint_amounts": [{"key": "letter", "value": 1}]}})");
  EXPECT_FALSE(gm().progress.HintAmounts.Contains("finger"));
  engine::GameObject& o = world->CreateObject("finger_button", world->Find("Canvas"));
  o.SetActive(false);
  auto& button = o.AddComponent<HintButtonNew>();
  button.hintId = "finger";
  o.SetActive(true);
  EXPECT_EQ(*gm().progress.HintAmounts.Find("finger"), 20);
  EXPECT_TRUE(button.isActive());
  EXPECT_EQ(button.hintAmount(), 20);
}

TEST_F(EconomyUiTest, HintButtonsShowStockOrPriceAndWhetherTheyCanBeUsed) {
  Build();
  engine::GameObject& canvas = *world->Find("Canvas");
  engine::GameObject& o = world->CreateObject("tile_button", &canvas);
  o.SetActive(false);
  auto& button = o.AddComponent<HintButtonNew>();
  button.hintId = "tile";
  button.amountContainer = &world->CreateObject("amount", &o);
  button.costContainer = &world->CreateObject("cost", &o);
  auto& cost = world->CreateObject("cost_text", &o).AddComponent<engine::Text>();
  button.btnCostText = &cost;
  o.SetActive(true);
  EXPECT_TRUE(button.isActive()) << "no stock, but 100 coins pay for it";
  EXPECT_FALSE(button.amountContainer->activeSelf());
  EXPECT_TRUE(button.costContainer->activeSelf());
  EXPECT_EQ(cost.text, engine::ShapeRtl(u"30"));
  gm().AddCoins(-90);
  EXPECT_FALSE(button.isActive());
  gm().AddHint("tile", 2);
  EXPECT_TRUE(button.isActive());
  EXPECT_TRUE(button.amountContainer->activeSelf());
}

TEST_F(EconomyUiTest, TheExtraWordRingFillsThenRunsBackToWhatIsLeft) {
  Build();
  gm().StartLevel(0, 0);
  engine::GameObject& canvas = *world->Find("Canvas");
  engine::GameObject& o = world->CreateObject("extra_words_button", &canvas);
  o.SetActive(false);
  auto& ring = world->CreateObject("ring", &o).AddComponent<ProgressRing>();
  ring.firstHalf = &world->CreateObject("first", &ring.gameObject());
  ring.secondHalf = &world->CreateObject("second", &ring.gameObject());
  auto& button = o.AddComponent<ExtraWordsButton>();
  button.progressRing = &ring;
  button.ringAnimDuration = 0.2f;
  o.SetActive(true);
  gm().ExtraWordFound(u"کاروان");  // 6 of 20
  Wait(0.5);
  EXPECT_FLOAT_EQ(button.currentPercent(), 0.3f);
  EXPECT_NEAR(ring.firstHalf->rect().localRotationZ, 180 - 180 * 0.6f, 1e-3);
  EXPECT_NEAR(ring.secondHalf->rect().localRotationZ, 180, 1e-3);
  gm().progress.NumExtraWordLettersFound = 18;
  gm().ExtraWordFound(u"باران");  // fills and pays; 3 left
  world->Step(0.1);
  Wait(0.3);
  EXPECT_FLOAT_EQ(button.currentPercent(), 0.15f) << "back down to the remainder after the full ring";
}

}  // namespace
}  // namespace vajeh
