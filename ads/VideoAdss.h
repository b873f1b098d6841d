#pragma once
// The timed interstitial's advertising network: set up once a run, when first
// enabled, and asked to show the interstitial at each attempt. It lives through
// scene changes.

#include <string>

#include "framework/SingletonComponent.h"

namespace vajeh {

class VideoAdss final : public SingletonComponent<VideoAdss> {
 public:
  static constexpr const char* kNetworkName = "adivery";
  static constexpr const char* kEventPlacement = "4video";

  std::string applicationId;         // the network's identifier of the game, from the configuration
  std::string intersitialPlacement;  // the interstitial placement, from the configuration

  // One attempt: the interstitial is shown when the network has one loaded. The
  // analytics advert event says which: "show" when it was, "failed" when not, so
  // every attempt is counted and none is counted as shown that was not.
  void ShowAds();

  void Awake() override;
  void OnEnable() override;

 private:
  bool setUp_ = false;
};

}  // namespace vajeh
