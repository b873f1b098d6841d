#pragma once
// Frame time. Game code reads it from the world; nothing reads the system clock.

#include <cstdint>

namespace engine {

struct Time {
  double deltaTime = 0;          // seconds of the current frame
  double time = 0;               // game time at the start of the frame
  double fixedDeltaTime = 0.02;  // the fixed step
  int64_t frameCount = 0;
  float dt() const { return static_cast<float>(deltaTime); }
};

}  // namespace engine
