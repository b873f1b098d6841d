#include "platform/Vibration.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace vajeh::platform {

Vibrator& Vibrator::Of(engine::World& world) { return world.services().GetOr<Vibrator, DesktopVibrator>(); }

void DesktopVibrator::Vibrate(int) { engine::Log::Warning("Vibrator service not found."); }

void DesktopVibrator::VibratePattern(const std::vector<int64_t>&) {
  engine::Log::Warning("Vibrator service not found.");
}

}  // namespace vajeh::platform
