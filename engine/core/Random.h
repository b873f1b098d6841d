#pragma once
// The engine's shared random generator: seeded, so scripted runs repeat exactly.

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  // Integer in [min, max).
  int Range(int min, int max);
  // Float in [min, max].
  float Range(float min, float max);

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
