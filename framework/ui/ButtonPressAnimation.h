#pragma once
// A press animation on the tween facility: the element may shake or punch its
// scale without end; a press stops that, scales it by `pressPower` and clicks;
// the release (or the pointer leaving) gives back the first scale and starts the
// pulses again.

#include "engine/core/Math.h"
#include "engine/ui/Pointer.h"
#include "framework/ui/UIComponentBase.h"

namespace vajeh {

class ButtonPressAnimation final : public UIComponentBase,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler,
                                   public engine::IPointerExitHandler {
 public:
  static constexpr float kShakeSeconds = 2;
  static constexpr float kShakeStrength = 0.15f;
  static constexpr int kShakeVibrato = 2;
  static constexpr float kPunchShortest = 0.8f, kPunchLongest = 1.0f;

  bool isPulse = false;       // shake without end
  bool isHearyPulse = false;  // punch without end
  float pressPower = 0.9f;    // the scale's factor while pressed

  bool isPress() const { return isPress_; }
  engine::Vec2 defaultT() const { return defaultT_; }

  void OnEnable() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

 private:
  void StartPulses();
  void Rest();

  bool enabledOnce_ = false;
  bool isPress_ = false;
  engine::Vec2 defaultT_{1, 1};
};

}  // namespace vajeh
