#include "features/rewards/WheelSpin.h"

namespace vajeh::rewards {

void WheelSpin::SetUp() { *this = WheelSpin(); }

float WheelSpin::Step(float dt, const WheelSpeeds& s) {
  if (isStop) {
    currentSpeed = currentSpeed < 0 ? currentSpeed + s.stopAmount * dt : 0;
    return currentSpeed;
  }
  if (currentSpeed < -s.maxSpeed) isDecrease = false;
  if (currentSpeed > -s.lowSpeed) {
    isDecrease = true;
    currentSpeed -= 4 * dt;
  } else {
    currentSpeed += isDecrease ? -4 * dt : 8 * dt;
  }
  return currentSpeed;
}

void WheelSpin::Stop(int coins, const SpinPrices& prices) {
  if (isStop) return;
  isStop = true;
  offeredPrice.reset();
  if (priods == kSpins || priods == kSpins - 1) {
    int price = priods == kSpins ? prices.round2Coins : prices.round3Coins;
    if (price > coins) {
      closing = true;
      return;
    }
    priods -= 1;
    offeredPrice = price;
    return;
  }
  priods -= 1;
  closing = true;
}

std::optional<int> WheelSpin::Record(int value) {
  for (size_t i = 0; i < records.size(); ++i) {
    if (!records[i]) {
      records[i] = value;
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

std::optional<int> WheelSpin::Start(int coins) {
  if (!isStop || closing || !offeredPrice || coins < *offeredPrice) return std::nullopt;
  int price = *offeredPrice;
  offeredPrice.reset();
  isStop = false;
  return price;
}

}  // namespace vajeh::rewards
