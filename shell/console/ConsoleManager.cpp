/*
 * Wakes the console's object and counts clicks in a sliding span of time to decide when to ask for
 * it.
 */
#include "shell/console/ConsoleManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "shell/console/Console.h"

namespace vajeh {

void ConsoleManager::ActiveConsole() {
  if (auto* o = console.get()) o->SetActive(true);
}

void ConsoleManager::ReportState(nlohmann::ordered_json& state) const {
  auto& out = state["console"] = nlohmann::ordered_json::object();
  const engine::GameObject* o = console.get();
  out["active"] = o && o->activeInHierarchy();
  const Console* c = o ? o->GetComponent<Console>() : nullptr;
  if (c && o->activeInHierarchy()) c->Describe(out);
}

void HiddenConsoleControl::OnPointerClick(engine::PointerEventData&) {
  const double now = world().time().time;
  // With the defaults, clicks at 0, 1, 2, 3 and 3.5 seconds open nothing, as the last one drops
  // the first; another at 4 makes five.
  std::erase_if(clicks_, [&](double t) { return now - t > seconds; });
  clicks_.push_back(now);
  if (static_cast<int>(clicks_.size()) < taps) return;
  clicks_.clear();
  if (auto* manager = ConsoleManager::Of(world())) manager->ActiveConsole();
}

}  // namespace vajeh
