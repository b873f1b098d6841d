/*
 * Checks text layout with made-up metrics instead of a real font, so expected widths and heights
 * can be worked out by hand. WrapLines gets a measuring function that gives each code unit 10
 * units, while LayOutText gets HalfEm, whose widths and line heights grow with the font size. The
 * wrapping tests come first, then best fit, which searches for a size using wrapping and
 * measuring, and last the arithmetic of block height and alignment.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Every code unit is 10 units wide.
float TenEach(std::u16string_view s) { return static_cast<float>(s.size()) * 10; }

// Presentation forms stand in for shaped Persian words (display order).
const std::u16string kA = u"\uFEE3\uFEAE";        // 2 letters
const std::u16string kB = u"\uFE91\uFE8E\uFE8E";  // 3 letters
const std::u16string kC = u"\uFEEB";              // 1 letter

TEST(TextLayoutTest, LeftToRightWrapsFromTheStart) {
  // "aa bbb" is 6 code units, exactly 60, so a line that just reaches the limit still fits.
  auto lines = WrapLines(u"aa bbb c dddd", 60, TenEach);
  EXPECT_EQ(lines, (std::vector<std::u16string>{u"aa bbb", u"c dddd"}));
}

TEST(TextLayoutTest, RightToLeftWrapsFromTheEndSoTheTopLineIsReadFirst) {
  // Display order "A B C": read right to left as C, B, A. The top line must hold the
  // start of the reading, which is the right end of the display-order string.
  std::u16string text = kA + u" " + kB + u" " + kC;
  // Taken from the right end, C, a space and B make 1 + 1 + 3 = 5 code units, exactly 50, so A is
  // left for the second line.
  auto lines = WrapLines(text, 50, TenEach);
  EXPECT_EQ(lines, (std::vector<std::u16string>{kB + u" " + kC, kA}));
}

TEST(TextLayoutTest, ParagraphsKeepTheirOrderAndEachWrapsOnItsOwn) {
  // The first paragraph is 60 wide and breaks from its end; the second has no Arabic letters and
  // breaks from its start. The direction is thus chosen for each paragraph.
  std::u16string text = kA + u" " + kB + u"\n" + u"xx yy zz";
  auto lines = WrapLines(text, 50, TenEach);
  EXPECT_EQ(lines, (std::vector<std::u16string>{kB, kA, u"xx yy", u"zz"}));
}

TEST(TextLayoutTest, NoWrapWidthKeepsLinesAndLongWordsKeepALineOfTheirOwn) {
  // A width of 0 turns wrapping off; it does not mean that there is no room.
  EXPECT_EQ(WrapLines(u"aa bbb c dddd", 0, TenEach), (std::vector<std::u16string>{u"aa bbb c dddd"}));
  EXPECT_EQ(WrapLines(u"a bbbbbbbb c", 50, TenEach), (std::vector<std::u16string>{u"a", u"bbbbbbbb", u"c"}));
  EXPECT_EQ(WrapLines(u"", 50, TenEach), (std::vector<std::u16string>{u""}));
}

TEST(TextLayoutTest, RightToLeftIsAnyArabicScriptLetter) {
  EXPECT_FALSE(IsRightToLeft(u"Vajeh 12"));
  EXPECT_FALSE(IsRightToLeft(u"\u06F1\u06F2 \u0661"));  // digits are not letters
  EXPECT_TRUE(IsRightToLeft(u"\u0645"));
  EXPECT_TRUE(IsRightToLeft(u"abc \uFEE3"));
  EXPECT_TRUE(IsRightToLeft(u"\uFB90"));
}

TextMetrics HalfEm() {
  return {
      [](int size) { return static_cast<float>(size) * 1.2f; },
      [](int size, std::u16string_view s) { return static_cast<float>(size) * 0.5f * static_cast<float>(s.size()); }};
}

TEST(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
  TextLayoutRequest r;
  r.text = u"abcdefghij";  // 5 em wide
  r.fontSize = 80;
  r.bestFit = true;
  r.minSize = 10;
  r.fitBox = {200, 100};
  TextBlock block = LayOutText(r, HalfEm());
  EXPECT_EQ(block.fontSize, 40);  // 40 * 0.5 * 10 = 200
  EXPECT_FLOAT_EQ(block.size.x, 200);

  // minSize is a floor: at 10 the text is 50 wide in a box of 20, and 10 is still the answer.
  r.fitBox = {20, 100};  // nothing from 10 up fits
  EXPECT_EQ(LayOutText(r, HalfEm()).fontSize, 10);

  r.bestFit = false;
  EXPECT_EQ(LayOutText(r, HalfEm()).fontSize, 80);
}

TEST(TextLayoutTest, BestFitWithWrappingShrinksUntilTheLinesFitTheHeight) {
  TextLayoutRequest r;
  r.text = u"aaaa bbbb cccc dddd";
  r.fontSize = 100;
  r.wrapWidth = 200;
  r.bestFit = true;
  r.minSize = 1;
  r.fitBox = {200, 130};
  TextBlock block = LayOutText(r, HalfEm());
  EXPECT_LE(block.size.y, 130.5f);
  EXPECT_LE(block.size.x, 200.5f);
  // One size more must break a limit, which shows that the search did not stop too early. Two
  // words are 9 code units: 198 wide at size 44 but 202.5 at 45.
  r.fontSize = block.fontSize + 1;
  r.bestFit = false;
  TextBlock bigger = LayOutText(r, HalfEm());
  EXPECT_TRUE(bigger.size.y > 130.5f || bigger.size.x > 200.5f);
}

TEST(TextLayoutTest, BlockHeightCountsLineSpacingBetweenLines) {
  EXPECT_FLOAT_EQ(BlockHeight(0, 10, 1), 0);
  EXPECT_FLOAT_EQ(BlockHeight(1, 10, 2), 10);
  // Spacing stretches only the steps between lines: 10 + 2 * 15 = 40.
  EXPECT_FLOAT_EQ(BlockHeight(3, 10, 1.5f), 40);
}

TEST(TextLayoutTest, AlignBlockPlacesTheBlockInTheRectangle) {
  const Rect rect{0, 0, 100, 50};
  const Vec2 size{20, 10};
  struct Case {
    TextAnchor anchor;
    Vec2 corner;
  };
  // Corners are lower-left with y up, so the upper row has y = 50 - 10 = 40.
  const Case cases[] = {
      {TextAnchor::UpperLeft, {0, 40}},  {TextAnchor::UpperCenter, {40, 40}},  {TextAnchor::UpperRight, {80, 40}},
      {TextAnchor::MiddleLeft, {0, 20}}, {TextAnchor::MiddleCenter, {40, 20}}, {TextAnchor::MiddleRight, {80, 20}},
      {TextAnchor::LowerLeft, {0, 0}},   {TextAnchor::LowerCenter, {40, 0}},   {TextAnchor::LowerRight, {80, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(AlignBlock(rect, size, c.anchor), c.corner) << static_cast<int>(c.anchor);
}

}  // namespace
}  // namespace engine
