#include "levels/RandomSource.h"

namespace vajeh::levels {

SeededRandom::SeededRandom(uint32_t seed) : engine_(seed) {}

int SeededRandom::Range(int a, int b) {
  if (b <= a) return a;
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
  // Rejection keeps the draw uniform: drop the top values that do not fill a whole span.
  const uint32_t limit = UINT32_MAX - UINT32_MAX % span;
  uint32_t x;
  do {
    x = static_cast<uint32_t>(engine_());
  } while (x >= limit);
  return static_cast<int>(static_cast<int64_t>(a) + x % span);
}

int RecordingRandom::Range(int a, int b) {
  int value = inner_.Range(a, b);
  draws_.push_back({a, b, value});
  return value;
}

int ScriptedRandom::Range(int a, int b) {
  if (next_ >= draws_.size() || draws_[next_].a != a || draws_[next_].b != b ||
      (b > a && (draws_[next_].value < a || draws_[next_].value >= b))) {
    diverged_ = true;
    return a;
  }
  return draws_[next_++].value;
}

}  // namespace vajeh::levels
