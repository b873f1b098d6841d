#include "scenes/DemoScene.h"

#include <string>

#include "engine/core/StateReporter.h"
#include "engine/core/World.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace vajeh {

using namespace engine;

namespace {

// Counts a click a short moment after it lands, so the count also shows that routines run.
class ClickCounter final : public Component, public IStateReporter {
 public:
  static constexpr double kCountDelay = 0.2;

  void Start() override {
    label_ = gameObject().Find("Label")->GetComponent<Text>();
    GetComponent<Button>()->onClick.Connect([this] {
      ++pending_;
      StartRoutine(CountLater());
    });
    ShowCount();
  }

  void ReportState(nlohmann::ordered_json& state) const override {
    state["demo"] = {{"clicks", clicks_}, {"pending", pending_}};
  }

 private:
  Routine CountLater() {
    co_await WaitSeconds(kCountDelay);
    --pending_;
    ++clicks_;
    ShowCount();
  }

  void ShowCount() {
    if (label_) label_->text = ShapeRtl(u"کلیک‌ها: " + ToPersianDigits(Utf16Number(clicks_)));
  }

  static std::u16string Utf16Number(int n) {
    std::string s = std::to_string(n);
    return {s.begin(), s.end()};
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

}  // namespace

void BuildDemoScene(World& world) {
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.rect().StretchToParent();
  GameObject& background = Panel(world, "Background", canvas, {}, {}, {0.97f, 0.94f, 0.88f, 1});
  background.rect().StretchToParent();

  GameObject& title = world.CreateObject("Title", &canvas);
  title.rect().anchoredPosition = {0, 500};
  title.rect().sizeDelta = {900, 160};
  auto& titleText = title.AddComponent<Text>();
  titleText.text = ShapeRtl(u"واژه");
  titleText.font = "bold";
  titleText.fontSize = 120;
  titleText.color = {0.2f, 0.25f, 0.35f, 1};

  GameObject& button = Panel(world, "ClickMe", canvas, {0, 0}, {560, 180}, {0.16f, 0.55f, 0.53f, 1});
  button.AddComponent<Button>();
  button.AddComponent<ClickCounter>();
  GameObject& label = world.CreateObject("Label", &button);
  label.rect().StretchToParent();
  auto& text = label.AddComponent<Text>();
  text.fontSize = 64;
  text.color = Color::White();
}

}  // namespace vajeh
