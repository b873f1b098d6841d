#pragma once
// The triangles of an image in its local space: simple, nine-sliced and filled
// (horizontal, vertical, radial). Pure geometry; the renderer transforms and colours it.

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

// `uv` is in image space: (0, 0) the picture's lower-left corner, (1, 1) its upper right.
struct ShapeVertex {
  Vec2 position;
  Vec2 uv;
};

struct Shape {
  std::vector<ShapeVertex> vertices;
  std::vector<int> indices;  // triangles

  void AddQuad(Rect position, Rect uv);
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

void AppendSimple(Shape& shape, Rect rect);
// `border` in local units; `uvBorder` is the same border as fractions of the picture.
// Borders wider than the rectangle shrink in proportion.
void AppendSliced(Shape& shape, Rect rect, Border border, Border uvBorder);
// The part of the rectangle that `amount` (0..1) fills. Radial fills sweep from the
// side named by `origin` (0 bottom, 1 right, 2 top, 3 left) around the centre.
void AppendFilled(Shape& shape, Rect rect, Image::FillMethod method, float amount, int origin, bool clockwise);

// The largest rectangle of the picture's shape centred in `rect`.
Rect FitPreservingAspect(Rect rect, Vec2 naturalSize);

}  // namespace engine
