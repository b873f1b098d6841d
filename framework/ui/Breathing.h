#pragma once
// A control that breathes to draw the eye: each frame its scale moves by a fixed
// step on both axes while a counter swings between -halfBreath and +halfBreath;
// growing while the counter falls in phase, shrinking in the opposite phase.
// Pressed, such a control shrinks to a small size at once.

#include "engine/core/Math.h"

namespace vajeh {

class Breathing {
 public:
  explicit Breathing(float step, float halfBreath = 0.2f) : step_(step), halfBreath_(halfBreath) {}

  // Counter at 0, rising, in the given phase.
  void Begin(bool inPhase);
  // One frame: the scale moves by the step and the counter by `counterStep`.
  void Breathe(engine::Vec2& scale, float counterStep);
  // Counter back at 0; the direction stays.
  void Rest() { counter_ = 0; }

  bool rising() const { return rising_; }
  float counter() const { return counter_; }

  // At once, by whole steps of `step` on both axes until x is `smallest` or less.
  static void Shrink(engine::Vec2& scale, float smallest, float step);

 private:
  float step_;
  float halfBreath_;
  bool inPhase_ = true;
  bool rising_ = true;
  float counter_ = 0;
};

}  // namespace vajeh
