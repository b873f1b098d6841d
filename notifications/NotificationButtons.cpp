#include "notifications/NotificationButtons.h"

#include "engine/core/World.h"
#include "framework/ui/Popup.h"
#include "framework/ui/SoundManager.h"
#include "notifications/QMNotificationManager.h"
#include "progress/GameManager.h"

namespace vajeh {

namespace {
void PlaySound(engine::World& world, const std::string& id) {
  if (auto* sounds = SoundManager::Of(world)) sounds->Play(id);
}
}  // namespace

void FindOutButton::Clicked() {
  if (auto* gm = GameManager::Of(world())) gm->AutorizedNotifa();
  if (auto* popup = gameObject().GetComponentInParent<Popup>()) popup->Hide(true);
}

void NotificationToggleButton::OnPointerClick(engine::PointerEventData&) {
  PlaySound(world(), soundId);
  if (auto* setting = QMNotificationManager::Of(world())) setting->SetNotificationOnOff(!setting->isNotificationOn());
}

}  // namespace vajeh
