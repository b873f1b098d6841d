/*
 * Checks colour parsing and the bounds of a transformed rectangle against values worked out by
 * hand; the two tests share no state.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorHex, ReadsSixOrEightHexDigitsAndIsWhiteOtherwise) {
  struct Case {
    const char* text;
    Color color;
  };
  const Case cases[] = {
      {"#ff8000", {1, 128 / 255.0f, 0, 1}},
      {"FF800040", {1, 128 / 255.0f, 0, 64 / 255.0f}},
      {"#000000", Color::Black()},
      {"#fff", Color::White()},
      {"#12345g", Color::White()},
      {"+1234567", Color::White()},
      {"-1234567", Color::White()},
      {"#ff800", Color::White()},
      {"", Color::White()},
  };
  for (const Case& c : cases) EXPECT_EQ(Color::Hex(c.text), c.color) << c.text;
  // A failed parse must leave its output as it was, so kept gets a known value first.
  Color kept = Color::Clear();
  EXPECT_FALSE(Color::FromHex("#12345g", kept));
  EXPECT_EQ(kept, Color::Clear());
}

TEST(TransformedBounds, CoversAllFourCornersOfATurnedOrMirroredRect) {
  const Rect r{0, 0, 100, 50};
  auto near = [](Rect a, Rect b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.width - b.width) < 1e-3f &&
           std::abs(a.height - b.height) < 1e-3f;
  };
  // A quarter turn takes the corner (100, 50) to (-50, 100), so x runs from -50 to 0 and y from 0
  // to 100.
  EXPECT_TRUE(near(TransformedBounds(Affine2D::RotateDegrees(90), r), {-50, 0, 50, 100}));
  EXPECT_TRUE(near(TransformedBounds(Affine2D::TRS({10, 20}, 180, {1, 1}), r), {-90, -30, 100, 50}));
  EXPECT_TRUE(near(TransformedBounds(Affine2D::Scale({-2, 1}), r), {-200, 0, 200, 50}));
  const float d = 50 * std::sqrt(0.5f);  // the short side turned by 45 degrees, along either axis
  // The other corners land at (2d, 2d), (-d, d) and (d, 3d), so x runs from -d to 2d and y from 0
  // to 3d.
  EXPECT_TRUE(near(TransformedBounds(Affine2D::RotateDegrees(45), r), {-d, 0, 3 * d, 3 * d}));
}

}  // namespace
}  // namespace engine
