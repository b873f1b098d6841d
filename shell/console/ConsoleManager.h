#pragma once
// Wakes the developer console, whose object waits inactive in the scene, and
// the hidden control that asks it to.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/StateReporter.h"
#include "engine/ui/Pointer.h"
#include "framework/SingletonComponent.h"

namespace vajeh {

// Reports "console" to scripted runs: whether its object is `active`, and the
// console's own state (Console::Describe) once it is.
class ConsoleManager final : public SingletonComponent<ConsoleManager>, public engine::IStateReporter {
 public:
  engine::Handle<engine::GameObject> console;

  void ActiveConsole();
  void ReportState(nlohmann::ordered_json& state) const override;
};

// A control no player is told of: `taps` clicks on its object, each within
// `seconds` of the first, call ConsoleManager::ActiveConsole().
class HiddenConsoleControl final : public engine::Component, public engine::IPointerClickHandler {
 public:
  int taps = 5;
  double seconds = 3;

  void OnPointerClick(engine::PointerEventData& e) override;

 private:
  std::vector<double> clicks_;
};

}  // namespace vajeh
