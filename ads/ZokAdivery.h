#pragma once
// Times the interstitial (AdTimer): every 195 seconds of play at the earliest,
// and only while a heart is refilling; each attempt goes to VideoAdss.

#include "ads/AdTimer.h"
#include "framework/SingletonComponent.h"

namespace vajeh {

class ZokAdivery final : public SingletonComponent<ZokAdivery> {
 public:
  float interval = ads::AdTimer::kDefaultInterval;  // seconds of game time

  // Seconds left until the next attempt is due (0 or less: due).
  float timer() const { return timer_.timer(); }

  void OnEnable() override;
  void Update() override;

 private:
  ads::AdTimer timer_;
  bool enabledOnce_ = false;
};

}  // namespace vajeh
