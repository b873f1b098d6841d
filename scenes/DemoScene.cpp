/*
 * Builds a small scene in code: a main and a game screen that swipe in and out, two popups and a
 * button that counts clicks. The helpers create the objects and register screens and popups with
 * the managers on the canvas, which therefore have to exist first. Button actions then reach
 * screens and popups by the ids given at registration. ClickCounter also publishes its counts
 * through ReportState, so delayed work can be seen from outside.
 */
#include "scenes/DemoScene.h"

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/StateReporter.h"
#include "engine/core/World.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/ScreenBackButton.h"
#include "framework/ui/ScreenManager.h"

namespace vajeh {

using namespace engine;

namespace {

// Counts a click a short moment after it lands, so the count also shows that routines run.
class ClickCounter final : public Component, public IStateReporter {
 public:
  static constexpr double kCountDelay = 0.2;

  // Needs a child called "Label" and a Button on the same object, and uses both without a null
  // check. ActionButton creates them, so the counter is added to its result.
  void Start() override {
    label_ = gameObject().Find("Label")->GetComponent<Text>();
    GetComponent<Button>()->onClick.Connect([this] {
      ++pending_;
      StartRoutine(CountLater());
    });
    ShowCount();
  }

  void ReportState(nlohmann::ordered_json& state) const override {
    // Right after a first click this reads clicks 0, pending 1; once the delay has passed, clicks
    // 1, pending 0.
    state["demo"] = {{"clicks", clicks_}, {"pending", pending_}};
  }

 private:
  // Runs once per click, and several may wait at the same time: three quick clicks give pending 3,
  // then settle one by one. No wait separates the two updates, so clicks plus pending stays equal
  // to the clicks received.
  Routine CountLater() {
    co_await WaitSeconds(kCountDelay);
    --pending_;
    ++clicks_;
    ShowCount();
  }

  void ShowCount() {
    if (label_) label_->text = ShapeRtl(u"کلیک‌ها: " + DecimalText(clicks_));
  }

  Text* label_ = nullptr;
  int clicks_ = 0;
  int pending_ = 0;
};

GameObject& Panel(World& world, const char* name, GameObject& parent, Vec2 pos, Vec2 size, Color color) {
  GameObject& o = world.CreateObject(name, &parent);
  o.rect().anchoredPosition = pos;
  o.rect().sizeDelta = size;
  o.AddComponent<Image>().color = color;
  return o;
}

// The object's name matters: ClickCounter looks it up as "Label". Text is used as given, so
// callers shape Persian text first.
Text& Label(World& world, GameObject& parent, const std::u16string& text, float size, Color color) {
  GameObject& o = world.CreateObject("Label", &parent);
  o.rect().StretchToParent();
  auto& t = o.AddComponent<Text>();
  t.text = text;
  t.fontSize = size;
  t.color = color;
  return t;
}

// Takes the caption unshaped and shapes it here; shaping it beforehand would do the work twice.
GameObject& ActionButton(World& world, const char* name, GameObject& parent, Vec2 pos, const std::u16string& caption,
                         std::function<void()> action) {
  GameObject& o = Panel(world, name, parent, pos, {560, 150}, {0.16f, 0.55f, 0.53f, 1});
  o.AddComponent<Button>().onClick.Connect(std::move(action));
  Label(world, o, ShapeRtl(caption), 56, Color::White());
  return o;
}

GameObject& FullScreen(World& world, const char* name, GameObject& parent, const char* id, Color color,
                       ScreenManager& screens) {
  GameObject& o = Panel(world, name, parent, {}, {}, color);
  // Replaces the empty position and size passed to Panel, so the screen fills its parent.
  o.rect().StretchToParent();
  auto& screen = o.AddComponent<Screen>();
  screen.id = id;
  screen.showTransition.animate = screen.hideTransition.animate = true;
  screen.showTransition.animationType = TransitionInfo::AnimationType::Swipe;
  screen.hideTransition.animationType = TransitionInfo::AnimationType::Swipe;
  // Registers the screen under the id set above, the one that Show("game") asks for.
  screens.screens.emplace_back(&screen);
  return o;
}

// The name serves as both object name and popup id, so it must match the string given to Show. The
// popup starts inactive and stays so when the canvas wakes.
GameObject& DemoPopup(World& world, const char* name, GameObject& parent, Vec2 pos, PopupManager& popups) {
  GameObject& o = Panel(world, name, parent, pos, {800, 500}, {1, 1, 1, 1});
  o.SetActive(false);
  auto& popup = o.AddComponent<Popup>();
  popups.popups.push_back({name, &popup});
  Label(world, o, ShapeRtl(u"پنجره"), 72, {0.2f, 0.25f, 0.35f, 1});
  return o;
}

}  // namespace

void BuildDemoScene(World& world) {
  // Built inactive and woken at the end, so every component wakes configured.
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.SetActive(false);
  canvas.AddComponent<Canvas>();
  canvas.rect().StretchToParent();
  auto& screens = canvas.AddComponent<ScreenManager>();
  auto& popups = canvas.AddComponent<PopupManager>();

  GameObject& main = FullScreen(world, "Main", canvas, "main", {0.97f, 0.94f, 0.88f, 1}, screens);
  GameObject& title = world.CreateObject("Title", &main);
  title.rect().anchoredPosition = {0, 600};
  title.rect().sizeDelta = {900, 200};
  auto& titleText = title.AddComponent<Text>();
  titleText.text = ShapeRtl(u"واژه");
  titleText.font = "bold";
  titleText.fontSize = 140;
  titleText.color = {0.2f, 0.25f, 0.35f, 1};

  // Caption and action are empty because ClickCounter writes the text and connects its own
  // handler.
  GameObject& clickMe = ActionButton(world, "ClickMe", main, {0, 200}, u"", [] {});
  clickMe.AddComponent<ClickCounter>();
  // The lambda holds a reference to the manager, which lives on the same canvas as the button.
  // Both popups are requested in one click, which exercises how the manager handles a second
  // request.
  ActionButton(world, "OpenPopups", main, {0, 0}, u"دو پنجره", [&popups] {
    popups.Show("first");
    popups.Show("second");
  });
  ActionButton(world, "Play", main, {0, -200}, u"بازی", [&screens] { screens.Show("game"); });

  GameObject& game = FullScreen(world, "Game", canvas, "game", {0.86f, 0.92f, 0.95f, 1}, screens);
  GameObject& back = Panel(world, "Back", game, {-420, 820}, {160, 120}, {0.2f, 0.25f, 0.35f, 1});
  back.AddComponent<Button>();
  back.AddComponent<ScreenBackButton>();
  Label(world, back, u"<", 64, Color::White());

  // At 500 high and 200 apart, the two popups overlap by 300, so both remain partly visible if
  // shown together.
  DemoPopup(world, "first", canvas, {0, 100}, popups);
  DemoPopup(world, "second", canvas, {0, -100}, popups);
  canvas.SetActive(true);
}

}  // namespace vajeh
