/*
 * Sets up the advert network on the first enable and reports the outcome of each attempt to
 * analytics. OnEnable has to run before ShowAds, since it names the application and prepares the
 * placement that ShowAds asks about.
 */
#include "ads/VideoAdss.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/Adverts.h"
#include "platform/Analytics.h"

namespace vajeh {

void VideoAdss::Awake() {
  // This object may sit deep in a tree, so its topmost ancestor is the one kept.
  engine::GameObject* root = &gameObject();
  while (root->parent()) root = root->parent();
  world().DontDestroyOnLoad(*root);
}

void VideoAdss::OnEnable() {
  if (setUp_) return;
  setUp_ = true;
  platform::AdNetwork& network = platform::AdNetwork::Of(world());
  network.Configure(applicationId);
  network.PrepareInterstitial(intersitialPlacement);
  platform::AdNetwork::Listener listener;
  listener.onError = [](const std::string& placement, const std::string& reason) {
    engine::Log::Error("placement: " + placement + " error: " + reason);
  };
  listener.onInterstitialLoaded = [](const std::string&) {};
  network.AddListener(std::move(listener));
}

void VideoAdss::ShowAds() {
  engine::Log::Info("Video");
  platform::AdNetwork& network = platform::AdNetwork::Of(world());
  // Read once before showing, so the event matches the choice made here.
  bool loaded = network.IsInterstitialLoaded(intersitialPlacement);
  if (loaded) network.ShowInterstitial(intersitialPlacement);
  platform::Analytics::Of(world()).AdEvent(loaded ? "show" : "failed", "interstitial", kNetworkName, kEventPlacement);
}

}  // namespace vajeh
