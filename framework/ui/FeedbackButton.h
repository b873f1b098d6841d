#pragma once
// The press feedback of the game's touch controls, and the plain controls built
// on it. A control listens to pointer down, the pointer leaving and click on its
// element, plays its sound when clicked and carries out its action.
//
// - Shrink: while pressed, the scale loses `shrinkStep` on both axes again and
//   again within one frame until x is `shrunkScale` or less, so the control is at
//   its pressed size in the very frame after the press (from 1: 667 steps, 0.7999).
// - Breathe: while not pressed the scale swings by 0.006 a frame, its counter
//   moved by the fixed step (Breathing); pressed, it shrinks as above to 0.6.
// - None: the scale is left alone.
// A click keeps the control pressed until the pointer leaves it, which gives the
// scale it had when first enabled back.

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Pointer.h"
#include "framework/ui/Breathing.h"
#include "framework/ui/UIComponentBase.h"

namespace vajeh {

class FeedbackButton : public UIComponentBase,
                       public engine::IPointerDownHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerClickHandler {
 public:
  enum class Feedback { None, Shrink, Breathe };
  static constexpr float kShrinkStep = 0.0003f;
  static constexpr float kPressedScale = 0.8f;
  static constexpr float kBreathStep = 0.006f;
  static constexpr float kBreathingPressedScale = 0.6f;

  std::string soundId = "btn-click";
  Feedback feedback = Feedback::Shrink;
  float shrinkStep = kShrinkStep;
  float shrunkScale = kPressedScale;  // for Shrink; a breathing control shrinks to 0.6

  bool isTouch() const { return isTouch_; }
  engine::Vec2 firstTransform() const { return firstTransform_; }
  const Breathing& breath() const { return breath_; }

  void OnEnable() override;
  void Update() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;
  // Pressed, the sound, then the action.
  void OnPointerClick(engine::PointerEventData& e) override;

 protected:
  virtual void Clicked() = 0;
  void PlaySound();
  void Press() { isTouch_ = true; }
  void SetTouch(bool touch) { isTouch_ = touch; }
  // Not pressed, at the first scale, the breathing counter at 0.
  void Release();

 private:
  engine::Vec2 firstTransform_{1, 1};
  bool enabledOnce_ = false;
  bool isTouch_ = false;
  Breathing breath_{kBreathStep};
};

// A screen button: shows the screen `screenId` (nothing when it is current), then
// plays its sound.
class ButtonHandler final : public FeedbackButton {
 public:
  std::string screenId;
  void OnPointerClick(engine::PointerEventData& e) override;

 protected:
  void Clicked() override;
};

// The store's button breathes while `isPulsing` and keeps its scale otherwise. It
// only plays its sound: what it opens is another component on its element.
class StoreButton final : public FeedbackButton {
 public:
  bool isPulsing = false;
  void OnEnable() override;

 protected:
  void Clicked() override {}
};

}  // namespace vajeh
