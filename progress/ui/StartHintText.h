#pragma once
// The text block of the start-hint popup: it pops in a moment after the popup opens.

#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "framework/ui/Popup.h"
#include "framework/ui/UIComponentBase.h"

namespace vajeh {

class StartHintText final : public UIComponentBase {
 public:
  float animDuration = 0.35f;
  float animDelay = 0.15f;
  engine::AnimationCurve animCurve = engine::AnimationCurve::Overshoot();
  engine::Handle<engine::GameObject> animContainer;

  void show();

 private:
  engine::Routine PopIn();
  engine::RoutineId running_ = 0;
};

// The popup "start_hint": the level's question, which pops in when it shows.
class StartHintPopup final : public Popup {
 public:
  engine::Handle<StartHintText> hintText;

 protected:
  void OnShowing(const std::any&) override {
    if (auto* t = hintText.get()) t->show();
  }
};

}  // namespace vajeh
