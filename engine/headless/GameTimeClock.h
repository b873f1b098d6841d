#pragma once
// Headless runs keep the device clock in step with game time, so a scripted
// "wait 60" moves the clock on by a minute as well.

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/World.h"

namespace engine {

// Install before any other frame hook, so the whole frame sees the clock moved on.
void AdvanceClockWithGameTime(World& world, std::shared_ptr<ManualClock> clock);

}  // namespace engine
