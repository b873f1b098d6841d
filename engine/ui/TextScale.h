#pragma once
// How much larger than designed the player wants every text: a factor on each
// text's font size, registered on the world as a service. A scaled text grows
// up to its size times the factor but no further than its rectangle allows: it
// shrinks back to fit (wrapping where it wraps), never below its designed size,
// so a screen laid out for the designed sizes stays free of overlaps.

#include "engine/core/Math.h"

namespace engine {

class World;
class Text;

struct TextScale {
  float factor = 1;
  // The world's factor; 1 when none is registered.
  static float Of(const World& world);
  // Registers `factor` on the world, replacing any earlier one.
  static void Set(World& world, float factor);
};

// What a text is laid out with at a scale: the size it tries first, whether and
// down to which size it shrinks, and the box it must fit. A scaled text may grow
// taller than its own rectangle, by up to the factor, as far as its parent
// leaves room above and below the rectangle's centre (where it is centred, it
// then stays inside its parent); its width stays its rectangle's.
struct ScaledTextLayout {
  int fontSize = 1;
  bool bestFit = false;
  int minSize = 1;
  Vec2 fitBox;  // when bestFit
};
ScaledTextLayout ScaleText(const Text& text, float factor);

}  // namespace engine
