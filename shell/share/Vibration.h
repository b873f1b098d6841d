#pragma once
// The vibration of the game's scene: three calls forwarded to the platform's
// vibrator. Nothing in the game calls them yet; they are there for scene events.

#include <cstdint>
#include <vector>

#include "framework/SingletonComponent.h"

namespace vajeh {

class Vibration final : public SingletonComponent<Vibration> {
 public:
  void VibrateForGivenDuration(int DurationInMilliseconds);
  void StopVibrate();
  void CustomVibrate(const std::vector<int64_t>& Pattern);
};

}  // namespace vajeh
