#include "platform/Adverts.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace vajeh::platform {
namespace {

class NoAdNetwork final : public AdNetwork {
 public:
  void Configure(const std::string&) override {}
  void PrepareInterstitial(const std::string&) override {}
  void AddListener(Listener) override {}
  bool IsInterstitialLoaded(const std::string&) const override { return false; }
  void ShowInterstitial(const std::string&) override {}
};

}  // namespace

AdNetwork& AdNetwork::Of(engine::World& world) { return world.services().GetOr<AdNetwork, NoAdNetwork>(); }

AdsManager* AdsManager::Of(engine::World& world) { return world.services().Get<AdsManager>(); }

bool NoNetworkAdsManager::ShowInterstitial(std::function<void()>) {
  engine::Log::Info("[AdsManager] interstitial adverts are not available: no advertising network is set up");
  return false;
}

std::string MemoryAdNetwork::prepared() const {
  for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
    if (it->starts_with("prepare ")) return it->substr(8);
  }
  return "";
}

bool MemoryAdsManager::ShowInterstitial(std::function<void()> onAdFinished) {
  ++requests;
  if (!hasAdvert || showing) return false;
  showing = true;
  onFinished_ = std::move(onAdFinished);
  OnInterstitialShowing();
  return true;
}

void MemoryAdsManager::Finish() {
  if (!showing) return;
  showing = false;
  OnInterstitialShown();
  if (auto done = std::move(onFinished_)) done();
}

}  // namespace vajeh::platform
