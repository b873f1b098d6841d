// The reminders and the timed interstitial in the game scene: their managers,
// and the cover that takes every touch while an advert shows; the reminders'
// switch is in the settings popup.

#include "ads/RewardedVideoAds.h"
#include "ads/VideoAdss.h"
#include "ads/ZokAdivery.h"
#include "engine/core/World.h"
#include "framework/kit/Kit.h"
#include "notifications/NotificationPicture.h"
#include "notifications/NotificationScheduler.h"
#include "notifications/QMNotificationManager.h"
#include "notifications/ScheduledNotifications.h"
#include "progress/GameManager.h"
#include "scenes/Scenes.h"

namespace vajeh {

using engine::GameObject;

namespace {

// A root of its own, configured asleep and woken at once.
template <class C>
C& Manager(engine::World& world, const char* name) {
  GameObject& o = world.CreateObject(name);
  o.SetActive(false);
  return o.AddComponent<C>();
}

std::string StreamingAssets(const engine::World& world) {
  if (auto found = world.paths().FindAsset(std::string("streaming/") + notifications::kNotificationPicture)) {
    return found->parent_path().string();
  }
  const auto& roots = world.paths().assetRoots;
  return roots.empty() ? std::string("streaming") : (roots.front() / "streaming").string();
}

}  // namespace

void BuildRemindersAndAdverts(engine::World& world, GameObject& canvas, GameSceneParts& parts,
                              const GameContent& content) {
  GameObject& cover = kit::Fill(canvas, "AdShowingIntercept");
  kit::Solid(cover, {0, 0, 0, 0});
  cover.SetActive(false);
  parts.gameManager->adShowingIntercept = &cover;
  if (GameObject* heartForAdvert = canvas.Find("NoHeartPopup/Panel/AddHeartByAds")) {
    heartForAdvert->AddComponent<RewardedVideoAds>();
  }

  auto& setting = Manager<QMNotificationManager>(world, "Reminders");
  // The ringing bell of the settings popup's reminder row.
  setting.notificationObject = canvas.Find("settings/Panel/Notifications/Icon/On");
  GameObject& reminders = setting.gameObject();
  reminders.AddComponent<ScheduledNotifications>().streamingAssets = StreamingAssets(world);
  reminders.AddComponent<ZokAdivery>();
  reminders.SetActive(true);

  Manager<NotificationScheduler>(world, "NotificationScheduler").gameObject().SetActive(true);

  auto& video = Manager<VideoAdss>(world, "VideoAds");
  if (content.config) {
    video.applicationId = content.config->advertApplicationId;
    video.intersitialPlacement = content.config->interstitialPlacement;
  }
  video.gameObject().SetActive(true);
}

}  // namespace vajeh
