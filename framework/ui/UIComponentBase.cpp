/*
 * Plays three effects on a UI element as routines that start an animation, wait out its length and
 * start the next. Each effect keeps its own routine id, so starting it again stops its earlier
 * loop while the other two go on. The resting pose is passed in by the caller, or is zero rotation
 * for a twist, and is not read from the element in mid-effect.
 */
#include "framework/ui/UIComponentBase.h"

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UIAnimation.h"

namespace vajeh {

using engine::Routine;
using engine::WaitSeconds;

engine::CanvasGroup& UIComponentBase::CG() {
  if (auto* g = GetComponent<engine::CanvasGroup>()) return *g;
  return gameObject().AddComponent<engine::CanvasGroup>();
}

void UIComponentBase::Shake(float origX, int amount, float force, float duration) {
  StopRoutine(shake_);
  shake_ = StartRoutine(ShakeRoutine(origX, amount, force, duration));
}

void UIComponentBase::Pulse(engine::Vec2 origScale, int amount, float force, float duration) {
  StopRoutine(pulse_);
  pulse_ = StartRoutine(PulseRoutine(origScale, amount, force, duration));
}

void UIComponentBase::Twist(int amount, float force, float duration) {
  StopRoutine(twist_);
  twist_ = StartRoutine(TwistRoutine(amount, force, duration));
}

// Steps alternate about origX: 100 with force 10 and amount 3 goes to 90, 110, 90 and back to 100.
// The return always plays, even for amount 0.
Routine UIComponentBase::ShakeRoutine(float origX, int amount, float force, float duration) {
  for (int i = 0; i < amount; ++i) {
    float to = i % 2 == 0 ? origX - force : origX + force;
    UIAnimation::PositionX(gameObject(), to, duration).Play();
    co_await WaitSeconds(duration);
  }
  UIAnimation::PositionX(gameObject(), origX, duration).Play();
}

// Here force is a factor: scale 1, force 1.2 and duration 0.4 swell to 1.2 in 0.2 s and shrink
// back in 0.2 s.
Routine UIComponentBase::PulseRoutine(engine::Vec2 origScale, int amount, float force, float duration) {
  float half = duration * 0.5f;
  for (int i = 0; i < amount; ++i) {
    UIAnimation::ScaleX(gameObject(), origScale.x * force, half).Play();
    UIAnimation::ScaleY(gameObject(), origScale.y * force, half).Play();
    co_await WaitSeconds(half);
    UIAnimation::ScaleX(gameObject(), origScale.x, half).Play();
    UIAnimation::ScaleY(gameObject(), origScale.y, half).Play();
    co_await WaitSeconds(half);
  }
}

// The opening swing to -force is not counted in amount: amount 2 and force 15 give -15, 15, -15,
// then 0.
Routine UIComponentBase::TwistRoutine(int amount, float force, float duration) {
  UIAnimation::RotationZ(gameObject(), 0, -force, duration).Play();
  co_await WaitSeconds(duration);
  float side = force;
  for (int i = 0; i < amount; ++i) {
    UIAnimation::RotationZ(gameObject(), side, duration).Play();
    co_await WaitSeconds(duration);
    side = -side;
  }
  UIAnimation::RotationZ(gameObject(), 0, duration).Play();
}

}  // namespace vajeh
