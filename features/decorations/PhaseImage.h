#pragma once
// An image that moves from colour to colour of a list, at random, never
// choosing the colour it shows. With fewer than two colours it keeps the one it has.

#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Random;
}

namespace vajeh::decorations {

// The colours that may come after `last`: the list with one occurrence of it removed.
std::vector<engine::Color> NextColourChoices(const std::vector<engine::Color>& colors, engine::Color last);

class PhaseImage final : public engine::Clonable<PhaseImage> {
 public:
  std::vector<engine::Color> colors;
  float startDelay = 0;
  float phaseDuration = 3;
  float stayDuration = 2;
  engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear();

  void Start() override;
  engine::Color lastColor() const { return lastColor_; }

 private:
  void Phase(float delay);

  engine::Image* image_ = nullptr;
  engine::Color lastColor_;
};

}  // namespace vajeh::decorations
