#include "board/controller/GameController.h"
#include "board/grid/BoardCursor.h"
#include "board/grid/GridHandler.h"
#include "engine/core/World.h"
#include "framework/kit/Kit.h"
#include "framework/ui/ButtonFocus.h"
#include "framework/ui/ScreenManager.h"
#include "scenes/Scenes.h"
#include "shell/keys/KeyboardPlay.h"

namespace vajeh {

using engine::GameObject;

namespace {

// A ring that shows where the keys act, in the theme's title colour, which stands
// out against the background and the tiles of every theme.
GameObject& Ring(GameObject& parent, const char* name) {
  GameObject& ring = kit::Node(parent, name);
  kit::Art(ring, "ui/focus_ring", engine::Color::Hex("#2B3A55")).raycastTarget = false;
  kit::Themed(ring, "title_text");
  ring.SetActive(false);
  return ring;
}

}  // namespace

void BuildKeyboardPlay(GameObject& canvas, GameSceneParts& parts) {
  GameController& controller = *parts.controller;
  GridHandler& grid = *controller.gridHandler;
  auto& cursor = grid.gameObject().AddComponent<BoardCursor>();
  cursor.grid = &grid;
  cursor.ring = &Ring(grid.gameObject(), "Cursor");

  // Last on the canvas, so the focus ring is drawn over every screen and popup.
  GameObject& keys = canvas.world().CreateObject("KeyboardPlay", &canvas);
  auto& focus = keys.AddComponent<ButtonFocus>();
  focus.ring = &Ring(keys, "FocusRing");
  auto& play = keys.AddComponent<KeyboardPlay>();
  play.cursor = &cursor;
  play.focus = &focus;
  play.hintButtons = {controller.letterBtn, controller.tileBtn, controller.fingerBtn, controller.shuffleBtn};
  engine::Handle<KeyboardPlay> handle = &play;
  parts.screens->takeBackKey = [handle] {
    KeyboardPlay* p = handle.get();
    return p && p->TakeBackKey();
  };
}

}  // namespace vajeh
