#pragma once
// The controls of the notifications: the permission popup's confirm button and
// the switch that turns every reminder on or off.

#include <string>

#include "engine/ui/Pointer.h"
#include "framework/ui/FeedbackButton.h"
#include "framework/ui/UIComponentBase.h"

namespace vajeh {

// Confirms the permission popup: breathes to draw the eye, plays its sound, asks
// for the permission and hides the popup it belongs to, as cancelled.
class FindOutButton final : public FeedbackButton {
 public:
  FindOutButton() { feedback = Feedback::Breathe; }

 protected:
  void Clicked() override;
};

// Turns the notification setting over. What it shows follows the setting: the
// setting's object (the bell that rings) hides while it is off, uncovering a
// silent bell beneath.
class NotificationToggleButton final : public UIComponentBase, public engine::IPointerClickHandler {
 public:
  std::string soundId = "btn-click";
  void OnPointerClick(engine::PointerEventData& e) override;
};

}  // namespace vajeh
