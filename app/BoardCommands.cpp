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

// Before the run: the four cells, kept in the command's numbers.
std::optional<std::string> CheckDrag(ScriptCommand& c) {
  for (const std::string& arg : c.args) {
    int cell = 0;
    if (!ReadInt(arg, cell)) return "drag needs four whole numbers: R0 C0 R1 C1";
    c.numbers.push_back(cell);
  }
  return std::nullopt;
}

std::optional<std::string> Drag(engine::World& world, engine::FixedStepDriver& driver, const ScriptCommand& c,
                                std::ostream&) {
  const int r0 = static_cast<int>(c.numbers[0]), c0 = static_cast<int>(c.numbers[1]);
  const int r1 = static_cast<int>(c.numbers[2]), c1 = static_cast<int>(c.numbers[3]);
  GridHandler* grid = world.FindComponent<GridHandler>();
  if (!grid || !grid->gridContainer) return "there is no board to drag on";
  auto at = [&](int row, int col) { return grid->GetTilePosition(row, col); };
  using Raw = engine::EventSystem::RawKind;
  world.events().Queue(Raw::Press, 0, at(r0, c0));
  driver.Frames(1);
  const int64_t steps = std::max(std::abs(int64_t{r1} - r0), std::abs(int64_t{c1} - c0));
  for (int64_t i = 1; i <= steps; ++i) {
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
  hooks.extraCommands["drag"] = ExtraCommand{4, 4, "drag R0 C0 R1 C1", CheckDrag, Drag};
}

}  // namespace vajeh
