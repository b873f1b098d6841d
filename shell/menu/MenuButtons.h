#pragma once
// The menu's controls that start or continue play.

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Pointer.h"
#include "framework/ui/Breathing.h"
#include "framework/ui/FeedbackButton.h"
#include "framework/ui/ScreenManager.h"
#include "framework/ui/UIComponentBase.h"

namespace vajeh {

// A control that shrinks while pressed and plays its sound when clicked.
// Derived controls add the action.
using MenuButton = FeedbackButton;

// Starts the next level, or opens the no-heart popup; breathes while the menu
// shows, in a breath of its own.
class PlayButton final : public MenuButton, public IResetOnBack {
 public:
  PlayButton() { feedback = Feedback::None; }

  static constexpr float kBreathStep = 0.002f;
  static constexpr float kShrinkStep = 0.0003f;
  static constexpr float kShrunkScale = 0.6f;
  static constexpr float kHalfBreath = 0.2f;

  bool isPressed() const { return pressed_; }
  void Reset() override;

  void OnEnable() override;
  void Update() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

 protected:
  void Clicked() override;

 private:
  engine::Vec2 rememberedScale_{1, 1};
  bool enabledOnce_ = false;
  bool pressed_ = false;
  Breathing breath_{kBreathStep, kHalfBreath};
};

// Hides the popup it belongs to, as cancelled.
class ContinueGameButton final : public MenuButton {
 protected:
  void Clicked() override;
};

class NextLevelButton final : public MenuButton {
 protected:
  void Clicked() override;
};

class ReplayButton final : public MenuButton {
 protected:
  void Clicked() override;
};

// Opens the extra words found in this level.
class ShowExtraWordsButton final : public MenuButton {
 protected:
  void Clicked() override;
};

class ShowPopupButton final : public MenuButton {
 public:
  std::string popupId;

 protected:
  void Clicked() override;
};

}  // namespace vajeh
