#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "framework/kit/Kit.h"
#include "framework/ui/FeedbackButton.h"
#include "framework/ui/ScreenManager.h"
#include "framework/ui/SoundManager.h"
#include "scenes/Scenes.h"

namespace vajeh {

using engine::Color;
using engine::GameObject;

Screen& AddScreen(GameObject& canvas, GameSceneParts& parts, const char* name, const char* id) {
  auto& screen = kit::Fill(canvas, name).AddComponent<Screen>();
  RegisterScreen(screen, parts, id);
  return screen;
}

void RegisterScreen(Screen& screen, GameSceneParts& parts, const char* id) {
  screen.id = id;
  for (TransitionInfo* t : {&screen.showTransition, &screen.hideTransition}) {
    t->animate = true;
    t->animationType = TransitionInfo::AnimationType::Fade;
    t->animationDuration = 0.25f;
  }
  parts.screens->screens.emplace_back(&screen);
}

void AddScreenButton(GameObject& control, const char* screenId) {
  control.AddComponent<ButtonHandler>().screenId = screenId;
}

engine::Slider& BuildProgressBar(GameObject& parent, const char* name, engine::Vec2 position, engine::Vec2 size,
                                 const char* fillColour, const char* fillSlot) {
  GameObject& bar = kit::Node(parent, name, position, size);
  kit::Art(bar, "ui/progress_track", Color::Hex("#E4D6BA"));
  kit::Themed(bar, "progress_track");
  GameObject& fill = kit::Node(bar, "Fill", {}, {0, -12});
  fill.rect().anchorMin = {0, 0};
  fill.rect().anchorMax = {0, 1};
  fill.rect().pivot = {0, 0.5f};
  kit::Art(fill, "ui/progress_fill", Color::Hex(fillColour));
  kit::Themed(fill, fillSlot);
  auto& slider = bar.AddComponent<engine::Slider>();
  slider.fillRect = &fill;
  return slider;
}

}  // namespace vajeh
