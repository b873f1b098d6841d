#include "online/DownloadButton.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/ui/SoundManager.h"
#include "platform/LinkOpener.h"

namespace vajeh {

void DownloadButton::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  rememberedScale_ = RectT().localScale;
  pulse_.Begin(world().random().Range(0, 10) < 6);
}

void DownloadButton::Update() {
  engine::Vec2& scale = RectT().localScale;
  if (pressed_ || !isPulsing) {
    Breathing::Shrink(scale, kShrunkScale, kShrinkStep);
    return;
  }
  // The counter moves by the fixed step whatever the frame's length.
  pulse_.Breathe(scale, static_cast<float>(world().time().fixedDeltaTime));
}

void DownloadButton::OnPointerDown(engine::PointerEventData&) { pressed_ = true; }

void DownloadButton::OnPointerExit(engine::PointerEventData&) {
  pressed_ = false;
  RectT().localScale = rememberedScale_;
  pulse_.Rest();
}

void DownloadButton::OnPointerClick(engine::PointerEventData&) {
  pressed_ = true;
  if (auto* sounds = SoundManager::Of(world())) sounds->Play(soundId);
  if (!platform::LinkOpener::Of(world()).Open(downloadLink)) {
    engine::Log::Warning("[DownloadButton] the store page could not be opened");
  }
}

}  // namespace vajeh
