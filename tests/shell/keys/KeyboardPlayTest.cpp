/*
 * Plays a small game with the keyboard alone and checks which part takes each key: the board's
 * cursor, the button focus, the hint buttons or the screens' back key. SetUp builds the canvas and
 * wires the parts by hand while it is inactive, then activates it and deals a board of known
 * letters. Tests start on the home screen and call ToTheBoard before using board keys. They judge
 * by the state KeyboardPlay reports, the words the grid announces and the clicks counted for each
 * button.
 */
#include "shell/keys/KeyboardPlay.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/grid/BoardCursor.h"
#include "board/grid/GridHandler.h"
#include "board/grid/GridTemplates.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/ButtonFocus.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/ScreenManager.h"
#include "levels/BoardData.h"

namespace vajeh {
namespace {

using engine::GameObject;

// The two screens of a game: "main" with a play button, "game" with a back
// button, a board and four hint buttons; and a popup with one button.
class KeyboardPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& canvasObject = world.CreateObject("Canvas");
    // Inactive until everything is linked, so no component starts work with its pointers still
    // unset. Switching it on comes near the end of SetUp.
    canvasObject.SetActive(false);
    canvas = &canvasObject;
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.rect().StretchToParent();
    auto& screens = canvasObject.AddComponent<ScreenManager>();
    auto& popups = canvasObject.AddComponent<PopupManager>();
    GameObject& main = AddScreen(screens, "Main", "main");
    AddButton(main, "Play", {540, 900});
    GameObject& game = AddScreen(screens, "Game", "game");
    AddButton(game, "Back", {100, 1800}).onClick.Connect([this] { ScreenManager::Of(world)->Back(); });
    const char* hints[] = {"Letter", "Tile", "Finger", "Shuffle"};
    // Stands the four in one row with centres at 240, 440, 640 and 840, so Letter is leftmost and
    // Shuffle rightmost. The order of Tab below depends on this.
    for (int i = 0; i < 4; ++i) AddButton(game, hints[i], {240.0f + 200.0f * static_cast<float>(i), 150});

    grid = &BuildGrid(game, {500, 500});
    // Collects the words of finished selections, so a cancelled one can be told by its absence.
    grid->OnWordSelected.Connect([this](std::u16string word, GridHandler::Positions) { words.push_back(word); });

    GameObject& popupObject = world.CreateObject("popup", &canvasObject);
    popupObject.SetActive(false);
    popupObject.rect().StretchToParent();
    popupObject.AddComponent<engine::Image>();  // the shade over the screens
    auto& popup = popupObject.AddComponent<Popup>();
    AddButton(popupObject, "Ok", {540, 900});
    popups.popups.push_back({"popup", &popup});

    GameObject& keys = world.CreateObject("KeyboardPlay", &canvasObject);
    auto& cursor = grid->gameObject().AddComponent<BoardCursor>();
    cursor.grid = grid;
    cursor.ring = &world.CreateObject("Cursor", &grid->gameObject());
    auto& focus = keys.AddComponent<ButtonFocus>();
    focus.ring = &world.CreateObject("FocusRing", &keys);
    play = &keys.AddComponent<KeyboardPlay>();
    play->cursor = &cursor;
    play->focus = &focus;
    // The order of this list is the order of the number keys: 1 presses Letter and 4 presses
    // Shuffle.
    for (const char* hint : hints) play->hintButtons.emplace_back(game.Find(hint));
    // The screen manager keeps the callback, so it holds a handle and not a bare pointer. Once the
    // component is gone the handle tests false and the back key is left to the screens.
    engine::Handle<KeyboardPlay> handle = play;
    screens.takeBackKey = [handle] { return handle && handle->TakeBackKey(); };

    canvasObject.SetActive(true);
    grid->Initialize();
    // The picture is written with the top row first, while the board counts rows from the bottom:
    // O, at the top right, is row 2, column 4.
    record.boardData = levels::BoardFromPicture({u"KLMNO", u"FGHIJ", u"ABCDE"});
    grid->Setup(record);
    Frames(1);
  }
  GameObject& AddScreen(ScreenManager& screens, const char* name, const char* id) {
    GameObject& o = world.CreateObject(name, canvas);
    o.rect().StretchToParent();
    o.AddComponent<engine::Image>();  // covers the home screen underneath
    auto& screen = o.AddComponent<Screen>();
    screen.id = id;
    screens.screens.emplace_back(&screen);
    return o;
  }
  engine::Button& AddButton(GameObject& parent, const std::string& name, engine::Vec2 centre) {
    GameObject& o = world.CreateObject(name, &parent);
    // Both anchors on one corner make the position count from that corner and the size delta the
    // full size of the button.
    o.rect().anchorMin = o.rect().anchorMax = {0, 0};
    o.rect().anchoredPosition = centre;
    o.rect().sizeDelta = {150, 150};
    o.AddComponent<engine::Image>();
    auto& button = o.AddComponent<engine::Button>();
    // Counts presses by name, so tests can tell that a button was pressed and how often. A handler
    // connected by the caller, as for Back, comes in addition.
    button.onClick.Connect([this, name] { ++clicks[name]; });
    return button;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0 / 60);
  }
  // A key for one frame, and the frame after it, in which a press for the keyboard lands.
  void Key(const std::string& name) {
    world.input().QueueKeyDown(name);
    world.input().QueueKeyUp(name);
    Frames(2);
  }
  void Keys(std::initializer_list<const char*> names) {
    for (const char* name : names) Key(name);
  }
  void ToTheBoard() {
    ScreenManager::Of(world)->Show("game", false, true);
    Frames(1);
  }
  // Asks the component afresh on each call, so a result describes the moment of the call and not
  // an earlier frame.
  nlohmann::ordered_json State() const {
    nlohmann::ordered_json state;
    play->ReportState(state);
    return state["keyboard"];
  }
  std::string CurrentScreen() const { return ScreenManager::Of(world)->CurrentScreenId(); }

  engine::World world{engine::WorldOptions::Seeded(5)};
  GameObject* canvas = nullptr;
  GridHandler* grid = nullptr;
  KeyboardPlay* play = nullptr;
  levels::LevelSaveData record;
  std::vector<std::u16string> words;
  std::map<std::string, int> clicks;
};

TEST_F(KeyboardPlayTest, TheKeysPlayTheBoardWhileItIsInPlay) {
  // Neither an arrow nor Space may do anything here, as the home screen has no board in play.
  Keys({"left", "space"});
  EXPECT_TRUE(State()["cursor"].is_null()) << "no board on the home screen";
  EXPECT_TRUE(clicks.empty());

  ToTheBoard();
  Key("left");
  EXPECT_EQ(State()["cursor"], (nlohmann::ordered_json{{"row", 2}, {"col", 4}})) << "shown on the top right tile";
  // The first arrow only showed the cursor on O. These move it to N, start the selection there and
  // extend it over M and L, which gives NML.
  Keys({"left", "space", "left", "left"});
  EXPECT_EQ(State()["selecting"], true);
  EXPECT_EQ(grid->selectedWord, u"NML");
  Key("return");
  EXPECT_EQ(words, (std::vector<std::u16string>{u"NML"}));
  EXPECT_EQ(State()["selecting"], false);
  // The cursor stayed on L where the word ended. Down goes to G, Space starts there, up returns to
  // L and the second Space ends the word GL.
  Keys({"down", "space", "up", "space"});
  EXPECT_EQ(words.back(), u"GL") << "Space ends a selection as Enter does";
}

TEST_F(KeyboardPlayTest, TheBackKeyCancelsASelectionByKeysAndOtherwiseKeepsItsMeaning) {
  ToTheBoard();
  Keys({"down", "space", "right"});
  ASSERT_EQ(State()["selecting"], true);
  // KeyboardPlay is asked about the back key first and claims it while a selection by keys is
  // going on. The second press finds none, so the screen manager takes it and goes back to the
  // home screen.
  Key("back");
  EXPECT_EQ(State()["selecting"], false);
  EXPECT_EQ(grid->selectState, GridHandler::SelectState::None);
  EXPECT_TRUE(words.empty());
  EXPECT_EQ(CurrentScreen(), "game") << "the key that cancelled goes no further";
  EXPECT_FALSE(State()["cursor"].is_null());
  Key("back");
  EXPECT_EQ(CurrentScreen(), "main");
  EXPECT_TRUE(State()["cursor"].is_null()) << "the board left, the cursor with it";
}

TEST_F(KeyboardPlayTest, TabMovesTheFocusInReadingOrderAndEnterPressesThroughTheClickPath) {
  Key("tab");
  EXPECT_EQ(State()["focus"], "Canvas/Main/Play");
  Key("return");
  EXPECT_EQ(clicks["Play"], 1);

  ToTheBoard();
  Key("left");
  ASSERT_FALSE(State()["cursor"].is_null());
  Key("tab");
  EXPECT_TRUE(State()["cursor"].is_null()) << "one of cursor and focus shows";
  // Back is alone in the upper row. The hint buttons follow from x 840 down to 240, the reverse of
  // the order they were added in.
  EXPECT_EQ(State()["focusable"],
            (nlohmann::ordered_json{"Canvas/Game/Back", "Canvas/Game/Shuffle", "Canvas/Game/Finger", "Canvas/Game/Tile",
                                    "Canvas/Game/Letter"}))
      << "the top row first, each row from the right";
  EXPECT_EQ(State()["focus"], "Canvas/Game/Back");
  // From Back, Tab goes to Shuffle and the first Shift+Tab returns to Back. The second goes past
  // the start of the list and lands on Letter, its last entry.
  Keys({"tab", "shift+tab", "shift+tab"});
  EXPECT_EQ(State()["focus"], "Canvas/Game/Letter") << "back round to the last";
  Key("return");
  EXPECT_EQ(clicks["Letter"], 1);
  EXPECT_EQ(grid->selectState, GridHandler::SelectState::None) << "Enter went to the button, not the board";
  Key("space");
  EXPECT_TRUE(State()["focus"].is_null()) << "Space works the board";
  EXPECT_FALSE(State()["cursor"].is_null());
  // The Space before it brought the cursor back, and this one starts a selection. The Tab after it
  // has no effect, so the focus stays empty.
  Keys({"space", "tab"});
  EXPECT_EQ(State()["selecting"], true) << "Tab waits for a selection by keys to end";
  EXPECT_TRUE(State()["focus"].is_null());
}

TEST_F(KeyboardPlayTest, NumberKeysPressTheHintButtonsWhileTheBoardIsInPlay) {
  Keys({"1", "2"});
  EXPECT_TRUE(clicks.empty()) << "no board on the home screen";
  ToTheBoard();
  Keys({"1", "2", "3", "4", "4", "5"});
  // Compares the whole map, so the 5, which has no button, must not have pressed anything. The
  // second 4 counts again, since each press is a click of its own.
  EXPECT_EQ(clicks, (std::map<std::string, int>{{"Letter", 1}, {"Tile", 1}, {"Finger", 1}, {"Shuffle", 2}}));
  Keys({"left", "space", "1"});
  EXPECT_EQ(clicks["Letter"], 1) << "not in the middle of a selection";
  // Clicks made by keys must not be counted as use of a pointer, because a pointer in use hides
  // the cursor and the focus.
  EXPECT_EQ(world.events().pointerUses(), 0) << "the presses were the keyboard's";
}

TEST_F(KeyboardPlayTest, APopupTakesTheKeysFromTheBoardAndKeepsTheFocus) {
  ToTheBoard();
  // Leaves a selection unfinished, so that the popup opens in the middle of it.
  Keys({"left", "space"});
  ASSERT_EQ(State()["selecting"], true);
  PopupManager::Of(world)->Show("popup");
  Frames(30);
  EXPECT_TRUE(State()["cursor"].is_null());
  EXPECT_EQ(grid->selectState, GridHandler::SelectState::None) << "the selection was dropped";
  // With the popup up an arrow must not bring the cursor back and a number key must not reach the
  // hint button beneath.
  Keys({"left", "1"});
  EXPECT_TRUE(State()["cursor"].is_null());
  EXPECT_TRUE(clicks.empty());
  // Only the popup's own button can be focused. The buttons of the game screen are still there
  // under it but drop out of the list.
  EXPECT_EQ(State()["focusable"], (nlohmann::ordered_json{"Canvas/popup/Ok"}));
  Keys({"tab", "return"});
  EXPECT_EQ(clicks["Ok"], 1);
  // No selection is going on, so KeyboardPlay leaves the key alone. It closes the popup and goes
  // no further, which is why the game screen is still the current one.
  Key("back");
  EXPECT_TRUE(PopupManager::Of(world)->ShowingIds().empty()) << "the back key closes the popup";
  EXPECT_EQ(CurrentScreen(), "game");
}

TEST_F(KeyboardPlayTest, TheMouseOrATouchHidesCursorAndFocus) {
  ToTheBoard();
  Key("left");
  ASSERT_FALSE(State()["cursor"].is_null());
  // For the mouse a move without a press is enough to hide the cursor. The point lies left of all
  // the buttons, so what happens here is not the effect of a click.
  world.events().Queue(engine::EventSystem::RawKind::Move, engine::EventSystem::kMousePointer, {10, 10});
  Frames(1);
  EXPECT_TRUE(State()["cursor"].is_null());
  Key("tab");
  ASSERT_FALSE(State()["focus"].is_null());
  // A press and release of pointer 0 within one frame, a quick touch. Both the reported focus and
  // the ring's object must be gone after it.
  world.events().Queue(engine::EventSystem::RawKind::Press, 0, {10, 10});
  world.events().Queue(engine::EventSystem::RawKind::Release, 0, {10, 10});
  Frames(1);
  EXPECT_TRUE(State()["focus"].is_null());
  EXPECT_FALSE(world.Find("Canvas/KeyboardPlay/FocusRing")->activeSelf());
}

}  // namespace
}  // namespace vajeh
