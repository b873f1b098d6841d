#pragma once
// What the game manager shows of the coin balance: the counter, and coins that
// fly to it. The scene's coin animation is the world's CoinCounter; the game
// manager finds it there, so it does not depend on the screens that show coins.

#include "engine/core/World.h"

namespace engine {
class RectTransform;
}

namespace vajeh {

class CoinCounter {
 public:
  virtual ~CoinCounter() = default;
  static CoinCounter* Of(const engine::World& world) { return world.services().Get<CoinCounter>(); }

  virtual void SetCoinsText(int coins) = 0;
  virtual void AnimateCoins(int fromCoinAmount, int toCoinAmount, const engine::RectTransform& fromRect,
                            float explodeForce, float startDelay) = 0;
  virtual void AnimateExtraWordsCoins(int fromCoinAmount, int toCoinAmount) = 0;
};

}  // namespace vajeh
