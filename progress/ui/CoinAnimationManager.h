#pragma once
// The coin counter and the coins that fly to it: each payout bursts coins out
// from where it was earned and flies them to the counter, which counts up as
// they land.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "framework/SingletonComponent.h"
#include "framework/ui/ObjectPool.h"
#include "progress/CoinCounter.h"

namespace engine {
class Text;
class RectTransform;
}  // namespace engine

namespace vajeh {

class CoinAnimationManager final : public SingletonComponent<CoinAnimationManager, CoinCounter>, public CoinCounter {
 public:
  using SingletonComponent::Of;

  engine::Handle<engine::Text> coinsText;
  engine::Handle<engine::GameObject> animationContainer;
  engine::Handle<engine::GameObject> animateToMarker;
  engine::Handle<engine::GameObject> extraWordsMarker;
  engine::Handle<engine::GameObject> GiftCoinMaker;
  engine::Handle<engine::GameObject> coinTemplate;
  int amountPerCoin = 10;
  float animationDuration = 0.6f;
  float explodeAnimationDuration = 0.3f;
  float delayBeforeExtraWordsCoins = 0.4f;
  float explodeForceOffset = 60;

  int numCoinsAnimating() const { return numCoinsAnimating_; }
  int animCoinsAmount() const { return animCoinsAmount_; }

  void SetCoinsText(int coins) override;
  void AnimateCoins(int fromCoinAmount, int toCoinAmount, const engine::RectTransform& fromRect, float explodeForce,
                    float startDelay) override;
  void AnimateExtraWordsCoins(int fromCoinAmount, int toCoinAmount) override;
  void AnimateGiftedCoins(int fromCoinAmount, int toCoinAmount);

  void Awake() override;

 private:
  // The rectangle in the animation container's space: centre and size.
  struct Placement {
    engine::Vec2 centre;
    engine::Vec2 size;
  };
  Placement InContainer(const engine::RectTransform& rect) const;
  engine::Routine FlyCoin(Placement from, float explodeForce, float startDelay);
  engine::Routine PlayAfter(const char* soundId, float delay);
  void CountCoinIn();

  std::unique_ptr<ObjectPool> coinPool_;
  int numCoinsAnimating_ = 0;
  int animCoinsAmount_ = 0;
};

}  // namespace vajeh
