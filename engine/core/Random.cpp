/*
 * Maps raw 64-bit draws from the engine onto integer and float ranges.
 */
#include "engine/core/Random.h"

namespace engine {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened to 64 bits because max - min can overflow int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(engine_() % span));
}

float Random::Range(float min, float max) {
  // The top 53 bits divided by 2^53 - 1, so unit can be exactly 1.
  double unit = static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740991.0);
  return static_cast<float>(static_cast<double>(min) + static_cast<double>(max - min) * unit);
}

}  // namespace engine
