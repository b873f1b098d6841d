#include "app/BoardCommands.h"

#include <charconv>
#include <cstdlib>

#include "board/grid/GridHandler.h"
#include "engine/core/World.h"
#include "engine/headless/FixedStepDriver.h"
#include "engine/ui/EventSystem.h"

namespace vajeh {

namespace {

bool ReadInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

std::optional<std::string> Drag(engine::World& world, engine::FixedStepDriver& driver, const ScriptCommand& c,
                                std::ostream&) {
  int r0, c0, r1, c1;
  if (!ReadInt(c.args[0], r0) || !ReadInt(c.args[1], c0) || !ReadInt(c.args[2], r1) || !ReadInt(c.args[3], c1)) {
    return "drag needs four whole numbers: R0 C0 R1 C1";
  }
  GridHandler* grid = world.FindComponent<GridHandler>();
  if (!grid || !grid->gridContainer) return "there is no board to drag on";
  auto at = [&](int row, int col) { return grid->GetTilePosition(row, col); };
  using Raw = engine::EventSystem::RawKind;
  world.events().Queue(Raw::Press, 0, at(r0, c0));
  driver.Frames(1);
  int steps = std::max(std::abs(r1 - r0), std::abs(c1 - c0));
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    engine::Vec2 p = engine::Vec2::Lerp(at(r0, c0), at(r1, c1), t);
    world.events().Queue(Raw::Move, 0, p);
    driver.Frames(1);
  }
  world.events().Queue(Raw::Release, 0, at(r1, c1));
  driver.Frames(1);
  return std::nullopt;
}

}  // namespace

void AddBoardCommands(ScriptHooks& hooks) {
  hooks.extraCommands["drag"] = ExtraCommand{4, 4, "drag R0 C0 R1 C1", Drag};
}

}  // namespace vajeh
