/*
 * Gives buttons touch feedback through their scale and turns a click into a sound and the Clicked
 * hook. Update changes the scale step by step according to `feedback` and isTouch_, while Release
 * puts back the scale recorded at the first enable. ButtonHandler uses the hook to show a screen.
 */
#include "framework/ui/FeedbackButton.h"

#include "engine/core/World.h"
#include "framework/ui/ScreenManager.h"
#include "framework/ui/SoundManager.h"

namespace vajeh {

void FeedbackButton::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  firstTransform_ = RectT().localScale;
  isTouch_ = false;
  if (feedback == Feedback::Breathe) breath_.Begin(world().random().Range(0, 10) < 6);
}

void FeedbackButton::Update() {
  engine::Vec2& scale = RectT().localScale;
  switch (feedback) {
    case Feedback::None: return;
    case Feedback::Shrink:
      if (isTouch_) Breathing::Shrink(scale, shrunkScale, shrinkStep);
      return;
    case Feedback::Breathe:
      if (isTouch_) {
        Breathing::Shrink(scale, kBreathingPressedScale, kShrinkStep);
      } else {
        // A frame moves the scale one step and the counter by the fixed step, so a
        // breath is the same number of frames and the same swing at any frame rate.
        breath_.Breathe(scale, static_cast<float>(world().time().fixedDeltaTime));
      }
      return;
  }
}

void FeedbackButton::OnPointerDown(engine::PointerEventData&) { Press(); }

void FeedbackButton::OnPointerExit(engine::PointerEventData&) { Release(); }

void FeedbackButton::Release() {
  isTouch_ = false;
  // Without feedback Update leaves the scale alone, so there is nothing to restore and a scale set
  // elsewhere survives.
  if (feedback == Feedback::None) return;
  RectT().localScale = firstTransform_;
  breath_.Rest();
}

void FeedbackButton::OnPointerClick(engine::PointerEventData&) {
  Press();
  PlaySound();
  Clicked();
}

void FeedbackButton::PlaySound() {
  if (auto* sounds = SoundManager::Of(world())) sounds->Play(soundId);
}

void ButtonHandler::OnPointerClick(engine::PointerEventData&) {
  Press();
  // The screen is shown before the sound plays, the reverse of the base's order.
  Clicked();
  PlaySound();
}

void ButtonHandler::Clicked() {
  if (auto* screens = ScreenManager::Of(world())) screens->Show(screenId);
}

void StoreButton::OnEnable() {
  // Chosen before the base call, which reads it to decide whether to begin the breath; a value
  // configured in `feedback` is overwritten.
  feedback = isPulsing ? Feedback::Breathe : Feedback::None;
  FeedbackButton::OnEnable();
}

}  // namespace vajeh
