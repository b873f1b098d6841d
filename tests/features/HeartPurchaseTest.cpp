/*
 * Buys one heart through the game manager and reads the save file back, to check that the price
 * and the heart are stored together.
 */
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "features/hearts/HeartManager.h"
#include "features/hearts/HeartPurchase.h"
#include "tests/progress/GameManagerFixture.h"

namespace vajeh {
namespace {

class HeartPurchaseTest : public testing::GameManagerFixture {};

TEST_F(HeartPurchaseTest, AHeartBoughtIsSavedWithItsPriceAtTheEndOfTheFrame) {
  Build();
  gm().config.Heartcost = 30;
  auto& hearts = world->CreateObject("hearts").AddComponent<HeartManager>();
  // Three hearts lost and one bought leave two fewer than the maximum.
  for (int i = 0; i < 3; ++i) hearts.DecreaseHeartAmountBy1();
  world->Step(kStep);
  AddHeart(gm());
  // The file is read only after this frame, since the save is written at its end.
  world->Step(kStep);
  auto saved = nlohmann::ordered_json::parse(engine::ReadFile(dir.path() / "save.json").value_or("null"));
  EXPECT_EQ(saved["game_manager"]["num_coins"], 70);
  EXPECT_EQ(saved["heart_manager"]["heartamount"], hearts::kMaxHearts - 2);
}

}  // namespace
}  // namespace vajeh
