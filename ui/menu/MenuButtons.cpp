/*
 * Turns clicks on menu buttons into game actions. A click enters through
 * MenuButton::OnPointerClick, which plays the sound and then calls Clicked, where each button
 * passes the request to a manager or to the popup around it. A manager that does not exist is
 * skipped rather than treated as an error. PlayButton also animates its own scale in Update: it
 * breathes on the main screen and stays shrunk while pressed or while another screen is showing.
 */
#include "ui/menu/MenuButtons.h"

#include "engine/core/World.h"
#include "features/hearts/HeartManager.h"
#include "progress/GameManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/SoundManager.h"

namespace vajeh {

void MenuButton::OnPointerClick(engine::PointerEventData&) {
  if (auto* sounds = SoundManager::Instance()) sounds->Play(soundId);
  Clicked();
}

// ---------------------------------------------------------------------------
// PlayButton
// ---------------------------------------------------------------------------
void PlayButton::OnEnable() {
  // The resting scale is taken on the first enable alone; a later one could catch the button
  // shrunk or in mid-breath and remember that size.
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
  auto* screens = ScreenManager::Instance();
  // Without a screen manager the button counts as being on the menu and keeps breathing.
  bool onMenu = !screens || screens->CurrentScreenId() == "main";
  if (pressed_ || !onMenu) {
    // The loop finishes within one Update, so the button shrinks at once. Only x is compared; y
    // takes the same number of steps.
    while (scale.x > kShrunkScale) {
      scale.x -= kShrinkStep;
      scale.y -= kShrinkStep;
    }
    return;
  }
  // When inPhase_ is false the direction is reversed, so such a button shrinks while rising_ is
  // true.
  float step = (rising_ == inPhase_) ? kBreathStep : -kBreathStep;
  scale.x += step;
  scale.y += step;
  float dt = world().time().dt();
  // The counter runs down while rising_ is true and up while it is false, turning at -kHalfBreath
  // and kHalfBreath. Starting from 0, the first stretch lasts kHalfBreath seconds and a full one
  // twice that.
  counter_ += rising_ ? -dt : dt;
  if (counter_ >= kHalfBreath) rising_ = true;
  if (counter_ <= -kHalfBreath) rising_ = false;
}

void PlayButton::OnPointerDown(engine::PointerEventData&) { pressed_ = true; }

void PlayButton::OnPointerExit(engine::PointerEventData&) {
  pressed_ = false;
  RectT().localScale = rememberedScale_;
  counter_ = 0;
}

void PlayButton::Clicked() {
  pressed_ = true;
  auto* hearts = HeartManager::Instance();
  // With no hearts left the popup takes the place of the level. Without a heart manager the check
  // is passed over and play goes on.
  if (hearts && hearts->GetheartAmount() <= 0) {
    hearts->ShowLoosePopup();
    return;
  }
  auto* gm = GameManager::Instance();
  if (!gm) return;
  if (gm->progress.LastCompletedLevel == 0) {
    gm->StartLevel(0, 0);
    return;
  }
  levels::PackInfo* pack = nullptr;
  levels::LevelData* level = nullptr;
  // Asks for the level after the last completed one, so 7 leads to level 8. The two pointers are
  // null until this call fills them and are followed only when it returns true.
  if (gm->GetPackAndLevel0(gm->progress.LastCompletedLevel + 1, pack, level)) {
    gm->StartLevel(*pack, *level);
    Reset();
  }
}

// ---------------------------------------------------------------------------
// The others
// ---------------------------------------------------------------------------
void ContinueGameButton::Clicked() {
  if (auto* popup = gameObject().GetComponentInParent<Popup>()) popup->Hide(true);
}

void NextLevelButton::Clicked() {
  if (auto* gm = GameManager::Instance()) gm->NextLevel();
}

void ReplayButton::Clicked() {
  if (auto* gm = GameManager::Instance()) gm->Replay();
}

void ShowExtraWordsButton::Clicked() {
  if (auto* gm = GameManager::Instance()) gm->ShowExtraWords();
}

void ShowPopupButton::Clicked() {
  if (auto* popups = PopupManager::Instance()) popups->Show(popupId);
}

}  // namespace vajeh
