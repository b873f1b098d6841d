#pragma once
// The download control of the update prompts: pulses to draw the eye, shrinks
// while pressed, and opens the game's store page through the platform.

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Pointer.h"
#include "framework/ui/Breathing.h"
#include "framework/ui/UIComponentBase.h"

namespace vajeh {

class DownloadButton final : public UIComponentBase,
                             public engine::IPointerDownHandler,
                             public engine::IPointerExitHandler,
                             public engine::IPointerClickHandler {
 public:
  static constexpr float kPulseStep = 0.006f;
  static constexpr float kShrinkStep = 0.0003f;
  static constexpr float kShrunkScale = 0.6f;

  std::string downloadLink;  // the game's page in the store
  bool isPulsing = true;
  std::string soundId = "btn-click";

  bool isPressed() const { return pressed_; }

  void OnEnable() override;
  void Update() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;

 private:
  engine::Vec2 rememberedScale_{1, 1};
  bool enabledOnce_ = false;
  bool pressed_ = false;
  Breathing pulse_{kPulseStep};
};

}  // namespace vajeh
