/*
 * Lets a button react to pointer events only while its own flag and the enabled canvas groups from
 * its object upwards allow it.
 */
#include "engine/ui/Button.h"

namespace engine {

bool GroupsAllowInteraction(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    if (const auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
  }
  return true;
}

bool Button::IsInteractable() const { return interactable && GroupsAllowInteraction(gameObject()); }

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick();
}

// A press on a blocked button leaves it looking unpressed; release, exit and disabling clear the
// state.
void Button::OnPointerDown(PointerEventData&) { pressed_ = IsInteractable(); }
void Button::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Button::OnPointerExit(PointerEventData&) { pressed_ = false; }

}  // namespace engine
