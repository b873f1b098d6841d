#pragma once
// A development build's control that steps through the levels of one pack: each
// click starts the next level (or, going back, the one before), never past the
// pack's ends.

#include "engine/core/Object.h"
#include "engine/ui/Pointer.h"

namespace vajeh {

class PlayTester final : public engine::Component, public engine::IPointerClickHandler {
 public:
  int pack = 0;
  int level = 0;
  bool isBack = false;
  int counter = 0;

  void OnEnable() override;
  void OnPointerClick(engine::PointerEventData& e) override;
  void Clicked();

 private:
  bool enabledOnce_ = false;
};

}  // namespace vajeh
