#include "shell/share/Vibration.h"

#include "platform/Vibration.h"

namespace vajeh {

void Vibration::VibrateForGivenDuration(int DurationInMilliseconds) {
  platform::Vibrator::Of(world()).Vibrate(DurationInMilliseconds);
}

void Vibration::StopVibrate() { platform::Vibrator::Of(world()).Stop(); }

void Vibration::CustomVibrate(const std::vector<int64_t>& Pattern) {
  platform::Vibrator::Of(world()).VibratePattern(Pattern);
}

}  // namespace vajeh
