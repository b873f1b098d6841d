/*
 * Drives the advert timer from the world's clock and the heart countdown, and passes each due
 * attempt on.
 */
#include "ads/ZokAdivery.h"

#include <cmath>

#include "ads/VideoAdss.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "features/hearts/HeartManager.h"

namespace vajeh {

void ZokAdivery::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  // Rebuilt here because `interval` may have changed since construction; later enables keep the
  // running time.
  timer_ = ads::AdTimer(interval);
}

void ZokAdivery::Update() {
  auto* hearts = HeartManager::Of(world());
  double heartSecondsLeft = hearts && hearts->timerGoing() ? hearts->leftTime() : 0;
  if (!timer_.Tick(world().time().dt(), heartSecondsLeft)) return;
  if (auto* video = VideoAdss::Of(world())) video->ShowAds();
  engine::Log::Info("Task executed at: " + std::to_string(std::lround(world().time().time)));
}

}  // namespace vajeh
