#include "engine/ui/TextScale.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

namespace engine {

float TextScale::Of(const World& world) {
  const auto* scale = world.services().Get<TextScale>();
  return scale ? scale->factor : 1;
}

void TextScale::Set(World& world, float factor) {
  world.services().Set<TextScale>(std::make_shared<TextScale>(TextScale{factor}));
}

namespace {

// The height the rectangle may grow to about its centre inside its parent.
float RoomInParent(const RectTransform& t) {
  const Rect own = t.rect();
  const Rect parent = t.parentRect();
  const float centre = t.localPosition().y + own.y + own.height / 2;
  return std::max(own.height, 2 * std::min(parent.yMax() - centre, centre - parent.y));
}

}  // namespace

ScaledTextLayout ScaleText(const Text& text, float factor) {
  auto whole = [](float size) { return std::max(1, static_cast<int>(std::lround(size))); };
  const int designed = whole(text.fontSize);
  const int minSize = whole(text.minSize);
  const RectTransform& t = text.gameObject().rect();
  if (factor <= 1) return {designed, text.bestFit, minSize, text.bestFit ? t.size() : Vec2{}};
  const Vec2 own = t.size();
  const Vec2 box{own.x, std::min(own.y * factor, RoomInParent(t))};
  // A text that already shrinks keeps its own floor; any other stops at its designed size.
  return {whole(text.fontSize * factor), true, text.bestFit ? std::min(minSize, designed) : designed, box};
}

}  // namespace engine
