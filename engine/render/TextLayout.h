#pragma once
// Line breaking, best fit and placement of texts, over any width measure.
//
// Texts are drawn left to right as given: right-to-left text arrives shaped, in
// display order. Wrapping such a line must keep the reading order of the lines:
// the first line (the top one) is read first, and in display order the start of
// the reading is at the right end of the string. So a right-to-left paragraph is
// broken from its end: the top line takes the last words of the display-order
// string, the next line the words before them, and so on. Left-to-right
// paragraphs are broken from the start as usual. Explicit '\n' separates
// paragraphs, which keep their order.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Width of a piece of text at the size being laid out.
using WidthMeasure = std::function<float(std::u16string_view)>;

// Whether the text holds Arabic-script letters (base letters or presentation forms).
bool IsRightToLeft(std::u16string_view text);

// Lines of `text`, broken at spaces so that each fits `maxWidth` when that is > 0.
// A word wider than `maxWidth` keeps a line of its own.
std::vector<std::u16string> WrapLines(std::u16string_view text, float maxWidth, const WidthMeasure& width);

struct TextBlock {
  std::vector<std::u16string> lines;
  int fontSize = 0;
  Vec2 size;  // width of the widest line, height of all lines
};

// Lays out at one font size; `lineHeight(size)` is the distance between baselines
// at spacing 1, `width(size, text)` a line's width.
struct TextMetrics {
  std::function<float(int size)> lineHeight;
  std::function<float(int size, std::u16string_view)> width;
};

struct TextLayoutRequest {
  std::u16string_view text;
  int fontSize = 0;
  float wrapWidth = 0;  // > 0: wrap at this width
  float lineSpacing = 1;
  // Best fit: the largest size from `fontSize` down to `minSize` whose block fits `fitBox`.
  bool bestFit = false;
  int minSize = 1;
  Vec2 fitBox;
};

TextBlock LayOutText(const TextLayoutRequest& request, const TextMetrics& metrics);

// Height of `lines` lines: the distance between baselines times spacing, plus one line.
float BlockHeight(size_t lines, float lineHeight, float lineSpacing);

// Where a block of `size` goes inside `rect` for an alignment (y up).
Vec2 AlignBlock(Rect rect, Vec2 size, TextAnchor alignment);

}  // namespace engine
