#pragma once
// The extra-words button: a ring that fills as extra words are found and runs
// back to the remainder after the meter pays, and a pulse for a word found again.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "framework/ui/UIComponentBase.h"

namespace vajeh {

// Two half-ring images turned so that together they show a fraction of a circle.
class ProgressRing final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> firstHalf;
  engine::Handle<engine::GameObject> secondHalf;
  void Show(float p);
  void Awake() override { Show(0); }
};

class ExtraWordsButton final : public UIComponentBase {
 public:
  engine::Handle<ProgressRing> progressRing;
  float ringAnimDuration = 0.5f;
  int pulseAmount = 1;
  float pulseForce = 1.15f;
  float pulseAnimDuration = 0.3f;

  float currentPercent() const { return currentPercent_; }
  bool isAnimating() const { return isAnimating_; }

  void Pulse();
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnExtraWordFound();
  void Animate(float from, float to);

  engine::Vec2 startScale_{1, 1};
  float currentPercent_ = 0;
  float prevPercent_ = 0;
  bool isAnimating_ = false;
  float timer_ = 0;
  bool subscribed_ = false;
  int subscription_ = 0;
};

}  // namespace vajeh
