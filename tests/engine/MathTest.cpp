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
  Color kept = Color::Clear();
  EXPECT_FALSE(Color::FromHex("#12345g", kept));
  EXPECT_EQ(kept, Color::Clear());
}

}  // namespace
}  // namespace engine
