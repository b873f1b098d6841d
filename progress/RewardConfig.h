#pragma once
// The configuration of the coin rewards around play (content/game.json): the
// lucky wheel, the daily gift, the store's bundles and the update reward.

#include <string>
#include <vector>

namespace vajeh {

struct LuckyWheelConfig {
  float waitTimeHours = 12;  // between two opening prizes
  // The prize of each sector, clockwise from the top; the wheel's art has eight.
  std::vector<int> sectorValues{50, 20, 100, 30, 150, 40, 75, 25};
  int round2Coins = 40;
  int round3Coins = 60;
  float maxSpeed = 14;  // degrees per frame
  float lowSpeed = 7;
  float stopAmount = 12;             // degrees per frame, per second of braking
  float centerRotationSpeed = 1.5f;  // degrees per physics step
};

// One possible daily gift: coins ("coin") or a number of hints of a kind.
struct GiftConfig {
  std::string id;
  int amount = 0;
  std::string image;  // art name, "icons/hint_letter"
};

// A bundle of hints the store sells for coins.
struct StoreBundleConfig {
  std::string hintId;
  int amount = 0;
  int price = 0;
};

struct RewardConfig {
  static constexpr int kWheelSectors = 8;

  LuckyWheelConfig luckyWheel;
  std::vector<GiftConfig> dailyGifts;
  std::vector<StoreBundleConfig> storeBundles;
  int updateRewardVersion = 0;  // the version of this build for the update reward
};

}  // namespace vajeh
