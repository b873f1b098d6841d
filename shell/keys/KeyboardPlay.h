#pragma once
// Play without a mouse: the one place that reads the keys of keyboard play and
// hands them to the board's cursor and the buttons' focus.
//
// - The arrows move the cursor over the board while it is in play (the board's
//   screen showing, no popup over it); Space or Enter starts a selection at the
//   cursor and ends it; the back key cancels a selection made with the keys and
//   otherwise keeps its meaning (closing a popup, going back).
// - 1 to 4 press the hint buttons, as a tap would.
// - Tab and Shift+Tab move the focus over the buttons of the screen showing, in
//   reading order; Enter presses the focused one.
// Only one of cursor and focus shows at a time, and both hide once the mouse or
// a touch is used.
//
// Reports "keyboard" to scripted runs: "cursor" (null while hidden, else its
// "row" and "col"), "selecting", "focus" (the path of the focused control, or
// null) and "focusable" (the paths Tab steps through now, in order).

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/StateReporter.h"

namespace vajeh {

class BoardCursor;
class ButtonFocus;

class KeyboardPlay final : public engine::Component, public engine::IStateReporter {
 public:
  engine::Handle<BoardCursor> cursor;  // configured
  engine::Handle<ButtonFocus> focus;   // configured
  std::string boardScreenId = "game";
  // The buttons that the keys 1, 2, 3 and 4 press, in that order.
  std::vector<engine::Handle<engine::GameObject>> hintButtons;

  // The back key cancels a selection made with the keys: true when it did.
  bool TakeBackKey();

  void Update() override;
  void ReportState(nlohmann::ordered_json& state) const override;

 private:
  bool BoardInPlay() const;
  void PressHint(size_t index);
  void Confirm(bool enter);

  long pointerUses_ = 0;
};

}  // namespace vajeh
