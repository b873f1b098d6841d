/*
 * Parses hex colours and builds, combines and inverts affine transforms. In a product the
 * right-hand transform is applied first, which is why TRS scales before it rotates.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <cstdint>

namespace engine {

bool Color::FromHex(std::string_view text, Color& out) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  uint32_t v = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v, 16);
  // from_chars succeeds on the digits before the first bad character, so 12345g is caught only by
  // the test on `end`.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  // Six digits gain an opaque alpha, 1e88e5 becoming 1e88e5ff, so both lengths share the shifts
  // below.
  if (text.size() == 6) v = (v << 8) | 0xFF;
  auto channel = [v](int shift) { return static_cast<float>((v >> shift) & 0xFF) / 255.0f; };
  out = {channel(24), channel(16), channel(8), channel(0)};
  return true;
}

Color Color::Hex(std::string_view text) {
  Color c = White();
  FromHex(text, c);
  return c;
}

Affine2D Affine2D::RotateDegrees(float degrees) {
  float r = degrees * kPi / 180.0f;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs, sn, -sn, cs, 0, 0};
}

Affine2D Affine2D::TRS(Vec2 t, float degrees, Vec2 s) {
  Affine2D m = RotateDegrees(degrees) * Scale(s);
  m.tx = t.x;
  m.ty = t.y;
  return m;
}

Affine2D Affine2D::operator*(const Affine2D& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::Inverse(bool* ok) const {
  float det = Determinant();
  if (std::fabs(det) < 1e-12f) {
    if (ok) *ok = false;
    return {};
  }
  if (ok) *ok = true;
  float id = 1.0f / det;
  Affine2D r{d * id, -b * id, -c * id, a * id, 0, 0};
  // The old translation is mapped through the inverted linear part and negated: a scale of 2 with
  // tx 6 inverts to 0.5 and -3.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Rect TransformedBounds(const Affine2D& m, const Rect& rect) {
  const Vec2 corners[] = {m.Apply(rect.min()), m.Apply({rect.xMax(), rect.y}), m.Apply(rect.max()),
                          m.Apply({rect.x, rect.yMax()})};
  // Rotation or a negative scale can make any corner the extreme one.
  Vec2 low = corners[0], high = corners[0];
  for (const Vec2& c : corners) {
    low = {std::min(low.x, c.x), std::min(low.y, c.y)};
    high = {std::max(high.x, c.x), std::max(high.y, c.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
