#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A point of the square [-1, 1]^2 to the rectangle and to image space.
ShapeVertex FromUnitSquare(Rect rect, Vec2 n) {
  Vec2 uv{(n.x + 1) / 2, (n.y + 1) / 2};
  return {{rect.x + uv.x * rect.width, rect.y + uv.y * rect.height}, uv};
}

// Where a ray from the centre at `radians` leaves the square [-1, 1]^2.
Vec2 SquareBoundary(float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  float m = std::max(std::fabs(c), std::fabs(s));
  return {c / m, s / m};
}

void AppendRadial(Shape& shape, Rect rect, float amount, int origin, bool clockwise) {
  constexpr float kQuarter = kPi / 2;
  float start = static_cast<float>(std::clamp(origin, 0, 3) - 1) * kQuarter;  // bottom = -90 degrees
  float sweep = amount * 2 * kPi;
  float dir = clockwise ? -1.0f : 1.0f;

  std::vector<float> angles{start};
  // The square's corners (45 degrees + k * 90) passed on the way.
  float steps = (start - kQuarter / 2) / kQuarter;
  float corner = kQuarter / 2 + kQuarter * (clockwise ? std::ceil(steps) - 1 : std::floor(steps) + 1);
  for (; (corner - start) * dir < sweep; corner += dir * kQuarter) angles.push_back(corner);
  angles.push_back(start + dir * sweep);

  int centre = static_cast<int>(shape.vertices.size());
  shape.vertices.push_back(FromUnitSquare(rect, {0, 0}));
  for (float a : angles) shape.vertices.push_back(FromUnitSquare(rect, SquareBoundary(a)));
  for (int i = 0; i + 1 < static_cast<int>(angles.size()); ++i) {
    shape.indices.insert(shape.indices.end(), {centre, centre + 1 + i, centre + 2 + i});
  }
}

}  // namespace

void Shape::AddQuad(Rect p, Rect uv) {
  int base = static_cast<int>(vertices.size());
  vertices.push_back({{p.x, p.y}, {uv.x, uv.y}});
  vertices.push_back({{p.xMax(), p.y}, {uv.xMax(), uv.y}});
  vertices.push_back({{p.xMax(), p.yMax()}, {uv.xMax(), uv.yMax()}});
  vertices.push_back({{p.x, p.yMax()}, {uv.x, uv.yMax()}});
  // Both triangles start at the upper-left corner and share the diagonal to the lower
  // right: on screen (y down) that is SDL's top-left to bottom-right, the order in
  // which its software renderer recognises a rectangle and copies it instead of
  // rasterising two triangles.
  indices.insert(indices.end(), {base + 3, base, base + 1, base + 3, base + 1, base + 2});
}

void AppendSimple(Shape& shape, Rect rect) { shape.AddQuad(rect, {0, 0, 1, 1}); }

void AppendSliced(Shape& shape, Rect rect, Border border, Border uvBorder) {
  float horizontal = border.left + border.right, vertical = border.bottom + border.top;
  float shrinkX = horizontal > rect.width && horizontal > 0 ? rect.width / horizontal : 1;
  float shrinkY = vertical > rect.height && vertical > 0 ? rect.height / vertical : 1;
  const float xs[4] = {rect.x, rect.x + border.left * shrinkX, rect.xMax() - border.right * shrinkX, rect.xMax()};
  const float ys[4] = {rect.y, rect.y + border.bottom * shrinkY, rect.yMax() - border.top * shrinkY, rect.yMax()};
  const float us[4] = {0, uvBorder.left, 1 - uvBorder.right, 1};
  const float vs[4] = {0, uvBorder.bottom, 1 - uvBorder.top, 1};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      Rect p{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      if (p.width <= 0 || p.height <= 0) continue;
      shape.AddQuad(p, {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]});
    }
  }
}

void AppendFilled(Shape& shape, Rect rect, Image::FillMethod method, float amount, int origin, bool clockwise) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return;
  if (amount >= 1) return AppendSimple(shape, rect);
  switch (method) {
    case Image::FillMethod::Horizontal: {
      float start = origin == 1 ? 1 - amount : 0;
      shape.AddQuad({rect.x + start * rect.width, rect.y, amount * rect.width, rect.height}, {start, 0, amount, 1});
      break;
    }
    case Image::FillMethod::Vertical: {
      float start = origin == 1 ? 1 - amount : 0;
      shape.AddQuad({rect.x, rect.y + start * rect.height, rect.width, amount * rect.height}, {0, start, 1, amount});
      break;
    }
    case Image::FillMethod::Radial360: AppendRadial(shape, rect, amount, origin, clockwise); break;
  }
}

Rect FitPreservingAspect(Rect rect, Vec2 natural) {
  if (natural.x <= 0 || natural.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  float scale = std::min(rect.width / natural.x, rect.height / natural.y);
  Vec2 size = natural * scale;
  return {rect.x + (rect.width - size.x) / 2, rect.y + (rect.height - size.y) / 2, size.x, size.y};
}

}  // namespace engine
