#include "engine/core/Math.h"

#include <cstdlib>
#include <cstring>

namespace engine {

bool Color::FromHex(const char* text, Color& out) {
  if (text == nullptr) return false;
  if (*text == '#') ++text;
  size_t len = std::strlen(text);
  if (len != 6 && len != 8) return false;
  for (size_t i = 0; i < len; ++i) {
    char ch = text[i];
    bool hex = (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
    if (!hex) return false;
  }
  unsigned long v = std::strtoul(text, nullptr, 16);
  if (len == 6) v = (v << 8) | 0xFF;
  out = {static_cast<float>((v >> 24) & 0xFF) / 255.0f, static_cast<float>((v >> 16) & 0xFF) / 255.0f,
         static_cast<float>((v >> 8) & 0xFF) / 255.0f, static_cast<float>(v & 0xFF) / 255.0f};
  return true;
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
  return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d,        a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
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
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

}  // namespace engine
