#include "engine/core/World.h"
#include "scenes/Scenes.h"
#include "shell/console/Console.h"
#include "shell/console/ConsoleManager.h"

namespace vajeh {

// The console waits asleep until its hidden control wakes it. Its buttons are
// kept to a finger's height on a phone held upright rather than a fifth of the screen.
void BuildDeveloperConsole(engine::World& world) {
  engine::GameObject& root = world.CreateObject("DeveloperConsole");
  auto& manager = root.AddComponent<ConsoleManager>();
  engine::GameObject& object = world.CreateObject("Console", &root);
  object.SetActive(false);
  auto& console = object.AddComponent<Console>();
  console.closeBtnHeight = 0.05f;
  console.clearBtnHeight = 0.05f;
  console.clearBtnWith = 0.7f;
  console.style.fontSize = 26;
  console.errorStyle.fontSize = 26;
  manager.console = &object;
}

void AddHiddenConsoleControl(engine::GameObject& control) { control.AddComponent<HiddenConsoleControl>(); }

}  // namespace vajeh
