#include "shell/menu/MenuButtons.h"

#include "engine/core/World.h"
#include "features/hearts/HeartManager.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/SoundManager.h"
#include "progress/GameManager.h"
#include "shell/menu/MainScreen.h"

namespace vajeh {

// ---------------------------------------------------------------------------
// PlayButton
// ---------------------------------------------------------------------------
void PlayButton::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  rememberedScale_ = RectT().localScale;
  breath_.Begin(world().random().Range(0, 10) < 6);
}

void PlayButton::Reset() { RectT().localScale = rememberedScale_; }

void PlayButton::Update() {
  engine::Vec2& scale = RectT().localScale;
  auto* screens = ScreenManager::Of(world());
  bool onMenu = !screens || screens->CurrentScreenId() == screens->HomeScreenId();
  if (pressed_ || !onMenu) {
    Breathing::Shrink(scale, kShrunkScale, kShrinkStep);
    return;
  }
  breath_.Breathe(scale, world().time().dt());
}

void PlayButton::OnPointerDown(engine::PointerEventData&) { pressed_ = true; }

void PlayButton::OnPointerExit(engine::PointerEventData&) {
  pressed_ = false;
  RectT().localScale = rememberedScale_;
  breath_.Rest();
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
