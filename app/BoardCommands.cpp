/*
 * Adds a `drag` command that plays a board move through the ordinary pointer events. CheckDrag
 * turns the words into numbers before the run, and Drag checks them against the live board, since
 * its size is not known earlier. Each event gets a frame of its own.
 */
#include "app/BoardCommands.h"

#include <charconv>
#include <cstdlib>

#include "board/grid/GridHandler.h"
#include "engine/core/World.h"
#include "engine/headless/FixedStepDriver.h"
#include "engine/ui/EventSystem.h"

namespace vajeh {

namespace {

bool ReadCell(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole word must be used up, so "3x" is refused, as is "-1".
  return ec == std::errc() && p == s.data() + s.size() && out >= 0;
}

// Before the run: the four cells, kept in the command's numbers. No board has a
// negative row or column; how far up and right it reaches is known only at run time.
std::optional<std::string> CheckDrag(ScriptCommand& c) {
  for (const std::string& arg : c.args) {
    int cell = 0;
    if (!ReadCell(arg, cell)) return "drag needs four whole numbers from 0: R0 C0 R1 C1";
    c.numbers.push_back(cell);
  }
  return std::nullopt;
}

CommandResult Drag(ScriptRunner& runner, const ScriptCommand& c) {
  const int r0 = static_cast<int>(c.numbers[0]), c0 = static_cast<int>(c.numbers[1]);
  const int r1 = static_cast<int>(c.numbers[2]), c1 = static_cast<int>(c.numbers[3]);
  engine::World& world = runner.world();
  GridHandler* grid = world.FindComponent<GridHandler>();
  if (!grid || !grid->gridContainer) return ScriptError("there is no board to drag on");
  const int rows = static_cast<int>(grid->grid.size());
  // An empty grid counts as no columns, so any cell is then off the board.
  const int cols = grid->grid.empty() ? 0 : static_cast<int>(grid->grid.front().size());
  // Testing the larger of each pair is enough, because CheckDrag has already refused negatives.
  if (std::max(r0, r1) >= rows || std::max(c0, c1) >= cols) {
    return ScriptError("drag goes off the board of " + std::to_string(rows) + " rows and " + std::to_string(cols) +
                       " columns");
  }
  auto at = [&](int row, int col) { return grid->GetTilePosition(row, col); };
  using Raw = engine::EventSystem::RawKind;
  world.events().Queue(Raw::Press, 0, at(r0, c0));
  runner.driver().Frames(1);
  // One move per cell along the longer axis. From (0, 0) to (0, 3) there are 3 moves, at t = 1/3,
  // 2/3 and 1, and 5 frames with the press and release. A drag onto its own cell has no moves, so
  // the division by `steps` is not reached.
  const int steps = std::max(std::abs(r1 - r0), std::abs(c1 - c0));
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    engine::Vec2 p = engine::Vec2::Lerp(at(r0, c0), at(r1, c1), t);
    world.events().Queue(Raw::Move, 0, p);
    runner.driver().Frames(1);
  }
  world.events().Queue(Raw::Release, 0, at(r1, c1));
  runner.driver().Frames(1);
  return std::nullopt;
}

}  // namespace

void AddBoardCommands(ScriptHooks& hooks) {
  hooks.extraCommands.push_back(
      {"drag", "drag R0 C0 R1 C1",
       "on the board: press on cell (row R0, column C0; row 0 is the bottom row), move through the cells between to "
       "(R1, C1), release; a cell off the board is a script error",
       4, 4, CheckDrag, Drag});
}

}  // namespace vajeh
