/*
 * Moves an element's scale between its endless pulse, a pressed size and the size recorded at the
 * first enable. A press kills the tweens before it writes the scale, so no pulse fights it.
 * Release and pointer exit share Rest, which restores the recorded scale and restarts the pulses;
 * press and release each click, an exit is silent.
 */
#include "framework/ui/ButtonPressAnimation.h"

#include "engine/core/World.h"
#include "framework/ui/SoundManager.h"

namespace vajeh {

namespace {
void Click(engine::World& world) {
  if (auto* sounds = SoundManager::Of(world)) sounds->Play("btn-click");
}
}  // namespace

void ButtonPressAnimation::OnEnable() {
  if (enabledOnce_) return;
  // Later enables skip all this: they could catch the element pressed or mid-pulse and record that
  // as its rest scale.
  enabledOnce_ = true;
  isPress_ = false;
  defaultT_ = RectT().localScale;
  StartPulses();
}

void ButtonPressAnimation::StartPulses() {
  engine::TweenManager& tweens = world().tweens();
  // A release after a release (up, then the pointer leaving) must not stack a second pulse.
  tweens.Kill(gameObject());
  if (isPulse) {
    tweens.ShakeScale(gameObject(), kShakeSeconds, {kShakeStrength, kShakeStrength}, kShakeVibrato)
        .SetLoops(-1, engine::TweenLoop::Yoyo);
  }
  if (isHearyPulse) {
    const float seconds = world().random().Range(kPunchShortest, kPunchLongest);
    tweens.PunchScale(gameObject(), RectT().localScale * pressPower, seconds, 0, 0)
        .SetLoops(-1, engine::TweenLoop::Yoyo);
  }
}

void ButtonPressAnimation::OnPointerDown(engine::PointerEventData&) {
  isPress_ = true;
  world().tweens().Kill(gameObject());
  RectT().localScale = RectT().localScale * pressPower;
  Click(world());
}

void ButtonPressAnimation::Rest() {
  isPress_ = false;
  RectT().localScale = defaultT_;
  StartPulses();
}

void ButtonPressAnimation::OnPointerUp(engine::PointerEventData&) {
  Rest();
  Click(world());
}

void ButtonPressAnimation::OnPointerExit(engine::PointerEventData&) { Rest(); }

}  // namespace vajeh
