#pragma once
// A clickable element. Clicks are ignored while the button or a group above it
// is not interactable.

#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Button final : public Clonable<Button>,
                     public IPointerClickHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerExitHandler {
 public:
  bool interactable = true;
  Signal<> onClick;
  bool isPressed() const { return pressed_; }

  bool IsInteractable() const;
  // A copied button keeps none of the original's listeners.
  Button() = default;
  Button(const Button& other) : Clonable(other), interactable(other.interactable) {}

  void OnPointerClick(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

// Whether every group transparency from the object up is interactable.
bool GroupsAllowInteraction(const GameObject& object);

}  // namespace engine
