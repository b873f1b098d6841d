#include "board/complete/PackProgress.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace vajeh {

int PackProgressCount(int lastCompletedLevel) {
  int c = lastCompletedLevel % 10;
  if (c == 0) c = lastCompletedLevel > 0 ? 10 : 0;
  return c;
}

ProgressRun PackProgressRun(int c, int total) {
  if (total <= 0) return {};
  float t = static_cast<float>(total);
  return {static_cast<float>(c - 1) / t, static_cast<float>(c) / t};
}

float ProgressRun::At(float t) const { return from + std::clamp(t, 0.0f, 1.0f) * (to - from); }

std::optional<StampChoice> ChooseStamp(engine::Random& random, size_t numGood, size_t numPoor) {
  if (numGood == 0 && numPoor == 0) return std::nullopt;
  bool good = random.Range(0, 10) <= 5;
  if (good && numGood == 0) good = false;
  if (!good && numPoor == 0) good = true;
  size_t count = good ? numGood : numPoor;
  return StampChoice{good, static_cast<size_t>(random.Range(0, static_cast<int>(count)))};
}

}  // namespace vajeh
