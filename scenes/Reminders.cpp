// The reminders and the timed interstitial in the game scene: their managers,
// the notification switch on the home screen and the cover that takes every
// touch while an advert shows.

#include "ads/RewardedVideoAds.h"
#include "ads/VideoAdss.h"
#include "ads/ZokAdivery.h"
#include "engine/core/World.h"
#include "engine/text/Shaping.h"
#include "framework/kit/Kit.h"
#include "notifications/NotificationButtons.h"
#include "notifications/NotificationPicture.h"
#include "notifications/NotificationScheduler.h"
#include "notifications/QMNotificationManager.h"
#include "notifications/ScheduledNotifications.h"
#include "progress/GameManager.h"
#include "scenes/Scenes.h"

namespace vajeh {

using engine::Color;
using engine::GameObject;

namespace {

// A bell in the home screen's corner: it rings while reminders are on; off, it
// hides and uncovers the silent bell beneath.
GameObject& NotificationToggle(GameObject& menu) {
  GameObject& toggle = kit::Node(menu, "NotificationToggle", {300, -400}, {190, 190});
  kit::Art(toggle, "ui/button_round", Color::Hex("#8A7A66"));
  kit::Themed(toggle, "muted_text");
  toggle.AddComponent<kit::PressFeedback>();
  toggle.AddComponent<NotificationToggleButton>();
  kit::Art(kit::Node(toggle, "Off", {0, 6}, {110, 110}), "icons/bell_off").raycastTarget = false;
  GameObject& on = kit::Fill(toggle, "On");
  kit::Art(on, "ui/button_round", Color::Hex("#2BA89A")).raycastTarget = false;
  kit::Themed(on, "accent");
  kit::Art(kit::Node(on, "Bell", {0, 6}, {110, 110}), "icons/bell_on").raycastTarget = false;
  GameObject& caption = kit::Node(toggle, "Caption", {0, -145}, {240, 60});
  kit::Label(caption, engine::ShapeRtl(u"یادآوری"), 42, Color::Hex("#8A7A66"), "bold");
  kit::Themed(caption, "muted_text");
  return on;
}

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
  setting.notificationObject = &NotificationToggle(*canvas.Find("Main"));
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
