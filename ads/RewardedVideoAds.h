#pragma once
// The rewarded advert of a control (the heart-for-an-advert button, the advert
// buttons of the menu and the game screen). No advertising network serves
// rewarded adverts in this version and no advert grants a reward, so asking for
// one and showing it do nothing; the component marks the controls that would
// offer one.

#include "engine/core/Object.h"

namespace vajeh {

class RewardedVideoAds final : public engine::Component {
 public:
  void RequestAd() {}
  void ShowAd() {}
};

}  // namespace vajeh
