#pragma once
// Small rules the decorations share: random directions, shares of a size
// range, picture choices and spans drawn from configured ranges.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Random;
}

namespace vajeh::decorations {

// A picture with the size it is drawn at (its natural size).
struct Picture {
  std::string sprite;
  engine::Vec2 size{128, 128};
};

// (x, y) each drawn in [-1, 1], then normalised; zero when nearly zero.
engine::Vec2 RandomDirection(engine::Random& random);

// s / maxSize limited to 0..1; 0 when the largest size is not positive.
float SizeShare(float s, float maxSize);

// A time that shrinks from `longest` to `shortest` as the share k grows.
float TimeForShare(float longest, float shortest, float k);

// A point drawn uniformly in the rectangle of size `size` centred on the origin.
engine::Vec2 RandomPointIn(engine::Random& random, engine::Vec2 size);

// Whole numbers from `min` up to but not including `max`; `min` itself when the
// range is empty (min = max, or max < min), as a configuration of one count.
int CountInRange(engine::Random& random, int min, int max);

}  // namespace vajeh::decorations
