#pragma once
// What the screens that start a level ask of the advert timing before any level
// but the very first: an interstitial, when one is due. The advert timing
// provides it as a world service (a SingletonComponent naming this interface);
// with none in the world, nobody is asked and the level starts all the same.

#include <functional>

#include "engine/core/World.h"

namespace vajeh {

class InterstitialAds {
 public:
  virtual ~InterstitialAds() = default;
  static InterstitialAds* Of(const engine::World& world) { return world.services().Get<InterstitialAds>(); }

  // True when an interstitial was shown; `onAdFinished` (may be empty) is called when it ends.
  virtual bool TryShowInterstitialAd(std::function<void()> onAdFinished) = 0;
};

// Asks for an interstitial and ignores the answer, as the level-starting screens do.
inline void AskForInterstitial(const engine::World& world) {
  if (auto* ads = InterstitialAds::Of(world)) ads->TryShowInterstitialAd(nullptr);
}

}  // namespace vajeh
