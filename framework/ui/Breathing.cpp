#include "framework/ui/Breathing.h"

#include <cmath>

namespace vajeh {

void Breathing::Begin(bool inPhase) {
  inPhase_ = inPhase;
  rising_ = true;
  counter_ = 0;
}

void Breathing::Breathe(engine::Vec2& scale, float counterStep) {
  const float step = (rising_ == inPhase_) ? step_ : -step_;
  scale.x += step;
  scale.y += step;
  counter_ += rising_ ? -counterStep : counterStep;
  if (counter_ >= halfBreath_) rising_ = true;
  if (counter_ <= -halfBreath_) rising_ = false;
}

void Breathing::Shrink(engine::Vec2& scale, float smallest, float step) {
  if (scale.x <= smallest) return;
  // In double, so that the result cannot round up past `smallest`.
  auto wide = [](float v) { return static_cast<double>(v); };
  double by = std::ceil((wide(scale.x) - wide(smallest)) / wide(step)) * wide(step);
  scale = {static_cast<float>(wide(scale.x) - by), static_cast<float>(wide(scale.y) - by)};
}

}  // namespace vajeh
