#pragma once
// Oscillators with exponential pitch glides, and seeded white noise.

#include <cstdint>

#include "engine/audio/synth/Buffer.h"

namespace engine::synth {

enum class Wave {
  Sine,
  Triangle,
  Noise,  // white; the pitch is ignored
};

// From `from` Hz to `to` Hz over `time` seconds, evenly in pitch; then steady.
struct Glide {
  double from = 440;
  double to = 440;
  double time = 0;

  static Glide Steady(double hz) { return {hz, hz, 0}; }
  double At(double seconds) const;
};

// Deterministic noise (xorshift): the same seed gives the same samples.
class NoiseSource {
 public:
  explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  float Next();  // -1..1

 private:
  uint32_t state_;
};

// `seconds` of the wave at full scale, starting at phase zero.
Mono Oscillate(Wave wave, const Glide& pitch, double seconds, int rate, uint32_t seed = 1);

}  // namespace engine::synth
