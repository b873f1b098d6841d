#pragma once
// "unlock_theme": the picture of a locked theme and what the buy button charges
// for it, in Persian digits. Its buy answer closes it with kBuyAnswer; the list
// that opened it carries the purchase out through the buy button's rule.

#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/Popup.h"

namespace vajeh {

class UnlockThemePopup final : public Popup {
 public:
  engine::Handle<engine::Image> picture;
  engine::Handle<engine::Text> costText;

  void BuyAnswer();
  void CloseAnswer() { Hide(true); }
  int themeIndex() const { return themeIndex_; }

 protected:
  void OnShowing(const std::any& inData) override;

 private:
  int themeIndex_ = -1;
};

}  // namespace vajeh
