#include "engine/headless/GameTimeClock.h"

#include <cstdint>
#include <utility>

namespace engine {

namespace {

// Shared, because the world calls a copy of its frame hooks.
struct ClockFollower {
  std::shared_ptr<ManualClock> clock;
  double pendingMs = 0;  // the part of a millisecond not yet moved on
};

}  // namespace

void AdvanceClockWithGameTime(World& world, std::shared_ptr<ManualClock> clock) {
  auto follower = std::make_shared<ClockFollower>(ClockFollower{std::move(clock)});
  world.AddFrameHook([follower](double dt) {
    follower->pendingMs += dt * 1000.0;
    const auto whole = static_cast<int64_t>(follower->pendingMs);
    follower->pendingMs -= static_cast<double>(whole);
    follower->clock->Advance(Millis(whole));
  });
}

}  // namespace engine
