/*
 * Turns the keys of one frame into a single kind of action, tried in the order arrows, Tab, Space
 * or Enter, then digits. Before reading them, Update hides the cursor and focus after pointer use,
 * and the cursor when the board is no longer in play. An arrow then hides the focus and Tab hides
 * the cursor, so the two don't compete. BoardInPlay guards the keys that act on the board, and
 * PressHint goes through the same tap path as a finger.
 */
#include "shell/keys/KeyboardPlay.h"

#include <array>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "board/grid/BoardCursor.h"
#include "board/grid/GridHandler.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/ButtonFocus.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/ScreenManager.h"

namespace vajeh {
namespace {

// The first match in the table wins, so up and left pressed in the same frame give Up.
std::optional<grid::Arrow> ArrowPressed(const engine::Input& input) {
  static constexpr std::array<std::pair<const char*, grid::Arrow>, 4> kArrows{{{"up", grid::Arrow::Up},
                                                                               {"down", grid::Arrow::Down},
                                                                               {"left", grid::Arrow::Left},
                                                                               {"right", grid::Arrow::Right}}};
  for (const auto& [name, arrow] : kArrows) {
    if (input.GetKeyDown(name)) return arrow;
  }
  return std::nullopt;
}

}  // namespace

// The board's screen shows with nothing over it, and a press on the board would reach the grid.
bool KeyboardPlay::BoardInPlay() const {
  const BoardCursor* c = cursor.get();
  const GridHandler* g = c ? c->grid.get() : nullptr;
  const auto* screens = ScreenManager::Of(world());
  const auto* popups = PopupManager::Of(world());
  if (!g || !screens || screens->CurrentScreenId() != boardScreenId || (popups && popups->IsShowing())) return false;
  engine::GameObject& board = g->gameObject();
  if (!board.activeInHierarchy()) return false;
  // Only the board's centre is probed. Something in front that takes presses there is found
  // instead of the board, which then counts as out of play; a cover over a corner goes unnoticed.
  engine::GameObject* hit = world().events().Raycast(board.rect().WorldBounds().center());
  return engine::FindHandler<engine::IPointerDownHandler>(hit) == &board;
}

bool KeyboardPlay::TakeBackKey() {
  BoardCursor* c = cursor.get();
  return c && c->Cancel();
}

void KeyboardPlay::PressHint(size_t index) {
  BoardCursor* c = cursor.get();
  const GridHandler* g = c ? c->grid.get() : nullptr;
  // The state is the grid's own, so a selection begun with the pointer blocks hints just as one
  // made with the keys does.
  if (index >= hintButtons.size() || !g || g->selectState != GridHandler::SelectState::None) return;
  // A button that a tap would not click stays unpressed by its key too.
  engine::GameObject* button = hintButtons[index].get();
  if (button && TapWouldClick(world(), *button)) TapForKeyboard(world(), *button);
}

// Space works the board; Enter presses the focused control, else works the board,
// else puts the focus on the first control.
void KeyboardPlay::Confirm(bool enter) {
  ButtonFocus* f = focus.get();
  BoardCursor* c = cursor.get();
  if (enter && f && f->focused()) {
    f->PressFocused();
  } else if (c && BoardInPlay()) {
    if (f) f->Hide();
    c->Toggle();
  } else if (enter && f) {
    f->Step(true);
  }
}

void KeyboardPlay::Update() {
  engine::Input& input = world().input();
  BoardCursor* c = cursor.get();
  ButtonFocus* f = focus.get();
  // The count is compared with the one from the last Update, so only new pointer use hides things.
  // As this runs before the keys, an arrow in the same frame can show the cursor again.
  if (const long uses = world().events().pointerUses(); uses != pointerUses_) {
    pointerUses_ = uses;
    if (c) c->Hide();
    if (f) f->Hide();
  }
  // A popup or another screen can arrive without a key press, so this is checked in each Update.
  // Asking shown() first spares the raycast while the cursor is hidden.
  if (c && c->shown() && !BoardInPlay()) c->Hide();

  if (std::optional<grid::Arrow> arrow = ArrowPressed(input)) {
    if (c && BoardInPlay()) {
      if (f) f->Hide();
      c->Arrow(*arrow);
    }
  } else if (input.GetKeyDown("tab") || input.GetKeyDown("shift+tab")) {
    // A selection made with the keys is finished or cancelled first.
    if (f && !(c && c->selecting())) {
      if (c) c->Hide();
      // True steps forward for Tab, false steps back for Shift+Tab.
      f->Step(input.GetKeyDown("tab"));
    }
  } else if (input.GetKeyDown("space") || input.GetKeyDown("return")) {
    Confirm(input.GetKeyDown("return"));
  } else {
    for (size_t i = 0; i < hintButtons.size(); ++i) {
      if (input.GetKeyDown(std::to_string(i + 1)) && BoardInPlay()) PressHint(i);
    }
  }
}

void KeyboardPlay::ReportState(nlohmann::ordered_json& state) const {
  nlohmann::ordered_json keys;
  const BoardCursor* c = cursor.get();
  const std::optional<grid::CellPos> at = c ? c->cell() : std::nullopt;
  // A default-made json value is null, so the key is present even while the cursor is hidden.
  keys["cursor"] = at ? nlohmann::ordered_json{{"row", at->row}, {"col", at->col}} : nlohmann::ordered_json();
  keys["selecting"] = c && c->selecting();
  const ButtonFocus* f = focus.get();
  const engine::GameObject* focused = f ? f->focused() : nullptr;
  keys["focus"] = focused ? nlohmann::ordered_json(focused->Path()) : nlohmann::ordered_json();
  nlohmann::ordered_json focusable = nlohmann::ordered_json::array();
  for (const engine::GameObject* control : FocusableControls(world())) focusable.push_back(control->Path());
  keys["focusable"] = std::move(focusable);
  state["keyboard"] = std::move(keys);
}

}  // namespace vajeh
