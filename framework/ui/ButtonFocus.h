#pragma once
// The keyboard's focus over the controls of the screen showing. Tab steps
// through them in reading order (right to left, rows from the top), the focused
// one wears a ring, and pressing it is a tap at its centre, so its sound, its
// animation and its analytics are those of a tap.
//
// A control can take the focus when a tap at its centre would click it: it is
// active and interactable and nothing covers it there. A two-position switch
// takes it too, and pressing it flips it by a tap on its other half. So an open popup, which
// covers the screen under it, keeps the focus among its own controls, and a
// control that goes away (its screen hidden, a popup opened over it) loses it.

#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class World;
}

namespace vajeh {

// The order in which a right-to-left reader meets the rectangles (canvas units,
// y up): rows from the top, each from right to left. A rectangle joins a row when
// its centre lies within the height of the row's first, highest rectangle.
std::vector<size_t> ReadingOrder(const std::vector<engine::Rect>& rects);

// Whether a tap at the centre of `control` would click it.
bool TapWouldClick(const engine::World& world, const engine::GameObject& control);
// Every control a tap would click now, in reading order.
std::vector<engine::GameObject*> FocusableControls(const engine::World& world);
// A press and release at the centre of the control (a switch: on the half it is
// not on) for the keyboard, delivered with the next frame's input as a tap is.
void TapForKeyboard(engine::World& world, const engine::GameObject& control);

class ButtonFocus final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> ring;  // configured: drawn round the focused control
  float ringMargin = 12;                    // canvas units between the control and the ring

  // The focused control, or null (none yet, or the focused one went away).
  engine::GameObject* focused() const { return shown_ ? focused_.get() : nullptr; }
  bool shown() const { return shown_; }
  // Moves the focus to the next control in reading order, or to the one before
  // it; from no focus, to the first or the last.
  void Step(bool forward);
  // Taps the focused control; false when there is none.
  bool PressFocused();
  void Hide();

  void LateUpdate() override;

 private:
  void PlaceRing();

  engine::Handle<engine::GameObject> focused_;
  bool shown_ = false;
};

}  // namespace vajeh
