/*
 * Stateless helpers that turn random draws and configured ranges into directions, points, times
 * and counts, with degenerate input handled before any division or draw.
 */
#include "features/decorations/DecorationMath.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace vajeh::decorations {

engine::Vec2 RandomDirection(engine::Random& random) {
  engine::Vec2 v{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
  float length = v.Length();
  // Dividing by a length near zero would give a meaningless direction, so callers must accept a
  // zero vector.
  return length <= 0.00001f ? engine::Vec2{} : v / length;
}

float SizeShare(float s, float maxSize) { return maxSize > 0 ? std::clamp(s / maxSize, 0.0f, 1.0f) : 0.0f; }

// From 16 to 8 seconds, a share of 0.5 gives 12.
float TimeForShare(float longest, float shortest, float k) { return longest - (longest - shortest) * k; }

engine::Vec2 RandomPointIn(engine::Random& random, engine::Vec2 size) {
  float x = random.Range(-size.x / 2, size.x / 2);
  float y = random.Range(-size.y / 2, size.y / 2);
  return {x, y};
}

int CountInRange(engine::Random& random, int min, int max) { return max <= min ? min : random.Range(min, max); }

}  // namespace vajeh::decorations
