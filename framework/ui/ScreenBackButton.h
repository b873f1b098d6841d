#pragma once
// The on-screen back control: fades in away from the home screen, out on it,
// and goes back when clicked.

#include "framework/ui/UIComponentBase.h"

namespace vajeh {

class ScreenBackButton final : public UIComponentBase {
 public:
  float fadeDuration = 0.2f;

  void Start() override;
  void OnDestroy() override;

 private:
  void Fade(float from, float to);
  int switchConnection_ = 0;
};

}  // namespace vajeh
