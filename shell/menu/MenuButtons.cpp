#include "shell/menu/MenuButtons.h"

#include <cmath>

#include "engine/core/World.h"
#include "features/hearts/HeartManager.h"
#include "progress/GameManager.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/SoundManager.h"
#include "shell/menu/MainScreen.h"

namespace vajeh {

void MenuButton::OnPointerClick(engine::PointerEventData&) {
  if (auto* sounds = SoundManager::Of(world())) sounds->Play(soundId);
  Clicked();
}

// ---------------------------------------------------------------------------
// PlayButton
// ---------------------------------------------------------------------------
void PlayButton::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  rememberedScale_ = RectT().localScale;
  counter_ = 0;
  rising_ = true;
  inPhase_ = world().random().Range(0, 10) < 6;
}

void PlayButton::Reset() { RectT().localScale = rememberedScale_; }

void PlayButton::Update() {
  engine::Vec2& scale = RectT().localScale;
  auto* screens = ScreenManager::Of(world());
  bool onMenu = !screens || screens->CurrentScreenId() == screens->HomeScreenId();
  if (pressed_ || !onMenu) {
    Shrink(scale);
    return;
  }
  float step = (rising_ == inPhase_) ? kBreathStep : -kBreathStep;
  scale.x += step;
  scale.y += step;
  float dt = world().time().dt();
  counter_ += rising_ ? -dt : dt;
  if (counter_ >= kHalfBreath) rising_ = true;
  if (counter_ <= -kHalfBreath) rising_ = false;
}

// At once, by whole steps of kShrinkStep on both axes until x is kShrunkScale or less.
void PlayButton::Shrink(engine::Vec2& scale) {
  if (scale.x <= kShrunkScale) return;
  // In double, so that the result cannot round up past kShrunkScale.
  auto wide = [](float v) { return static_cast<double>(v); };
  double by = std::ceil((wide(scale.x) - wide(kShrunkScale)) / wide(kShrinkStep)) * wide(kShrinkStep);
  scale = {static_cast<float>(wide(scale.x) - by), static_cast<float>(wide(scale.y) - by)};
}

void PlayButton::OnPointerDown(engine::PointerEventData&) { pressed_ = true; }

void PlayButton::OnPointerExit(engine::PointerEventData&) {
  pressed_ = false;
  RectT().localScale = rememberedScale_;
  counter_ = 0;
}

void PlayButton::Clicked() {
  pressed_ = true;
  auto* hearts = HeartManager::Of(world());
  if (hearts && hearts->GetheartAmount() <= 0) {
    hearts->ShowLoosePopup();
    return;
  }
  auto* gm = GameManager::Of(world());
  if (!gm) return;
  int next = gm->progress.LastCompletedLevel + 1;
  // On the main screen the screen starts it, asking for an interstitial first.
  if (auto* screen = gameObject().GetComponentInParent<MainScreen>()) {
    screen->OnPlayButtonClicked();
  } else {
    gm->NextLevel();
  }
  // Only a later start gives the button its resting scale back; the very first keeps it pressed.
  bool started = gm->ActiveLevelData && gm->ActiveLevelData->LevelNumber() == next;
  if (started && next > 1) Reset();
}

// ---------------------------------------------------------------------------
// The others
// ---------------------------------------------------------------------------
void ContinueGameButton::Clicked() {
  if (auto* popup = gameObject().GetComponentInParent<Popup>()) popup->Hide(true);
}

void NextLevelButton::Clicked() {
  if (auto* gm = GameManager::Of(world())) gm->NextLevel();
}

void ReplayButton::Clicked() {
  if (auto* gm = GameManager::Of(world())) gm->Replay();
}

void ShowExtraWordsButton::Clicked() {
  if (auto* gm = GameManager::Of(world())) gm->ShowExtraWords();
}

void ShowPopupButton::Clicked() {
  if (auto* popups = PopupManager::Of(world())) popups->Show(popupId);
}

}  // namespace vajeh
