#pragma once
// Base of the game's UI components: the element's rectangle and group
// transparency, and three effects (shake, pulse, twist) made of UI animations.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
}

namespace vajeh {

class UIComponentBase : public engine::Component {
 public:
  engine::RectTransform& RectT() const { return rectTransform(); }
  // The element's group transparency, added when it has none.
  engine::CanvasGroup& CG();

  void Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
  void Pulse(engine::Vec2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration);
  void Twist(int twistAmount, float twistForce, float twistAnimDuration);

 private:
  engine::Routine ShakeRoutine(float origX, int amount, float force, float duration);
  engine::Routine PulseRoutine(engine::Vec2 origScale, int amount, float force, float duration);
  engine::Routine TwistRoutine(int amount, float force, float duration);

  engine::RoutineId shake_ = 0;
  engine::RoutineId pulse_ = 0;
  engine::RoutineId twist_ = 0;
};

}  // namespace vajeh
