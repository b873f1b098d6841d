#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

bool IsArabicDigit(char16_t c) { return (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9); }

bool IsArabicScriptLetter(char16_t c) {
  if (IsArabicDigit(c)) return false;
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
         (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

std::vector<std::u16string_view> Split(std::u16string_view text, char16_t separator) {
  std::vector<std::u16string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

std::u16string Join(std::u16string_view a, std::u16string_view b) {
  std::u16string out(a);
  out += u' ';
  out += b;
  return out;
}

// Greedy breaking; right-to-left paragraphs take their words from the end.
void WrapParagraph(std::u16string_view paragraph, float maxWidth, const WidthMeasure& width,
                   std::vector<std::u16string>& out) {
  if (maxWidth <= 0 || width(paragraph) <= maxWidth) {
    out.emplace_back(paragraph);
    return;
  }
  auto words = Split(paragraph, u' ');
  bool fromEnd = IsRightToLeft(paragraph);
  if (fromEnd) std::reverse(words.begin(), words.end());
  std::u16string line(words.front());
  for (size_t i = 1; i < words.size(); ++i) {
    std::u16string candidate = fromEnd ? Join(words[i], line) : Join(line, words[i]);
    if (width(candidate) <= maxWidth) {
      line = std::move(candidate);
    } else {
      out.push_back(std::move(line));
      line = std::u16string(words[i]);
    }
  }
  out.push_back(std::move(line));
}

TextBlock LayOutAt(const TextLayoutRequest& r, int size, const TextMetrics& m) {
  TextBlock block;
  block.fontSize = size;
  block.lines = WrapLines(r.text, r.wrapWidth, [&](std::u16string_view s) { return m.width(size, s); });
  for (const auto& line : block.lines) block.size.x = std::max(block.size.x, m.width(size, line));
  block.size.y = BlockHeight(block.lines.size(), m.lineHeight(size), r.lineSpacing);
  return block;
}

bool Fits(const TextBlock& block, Vec2 box) {
  constexpr float kSlack = 0.5f;  // rounding of glyph advances
  return block.size.x <= box.x + kSlack && block.size.y <= box.y + kSlack;
}

}  // namespace

bool IsRightToLeft(std::u16string_view text) { return std::any_of(text.begin(), text.end(), IsArabicScriptLetter); }

std::vector<std::u16string> WrapLines(std::u16string_view text, float maxWidth, const WidthMeasure& width) {
  std::vector<std::u16string> lines;
  for (auto paragraph : Split(text, u'\n')) WrapParagraph(paragraph, maxWidth, width, lines);
  return lines;
}

TextBlock LayOutText(const TextLayoutRequest& r, const TextMetrics& m) {
  int top = std::max(1, r.fontSize);
  TextBlock block = LayOutAt(r, top, m);
  if (!r.bestFit || Fits(block, r.fitBox)) return block;
  int low = std::clamp(r.minSize, 1, top);
  TextBlock best = LayOutAt(r, low, m);
  int high = top - 1;
  while (low < high) {  // invariant: `low` fits or is the smallest size allowed
    int mid = low + (high - low + 1) / 2;
    TextBlock candidate = LayOutAt(r, mid, m);
    if (Fits(candidate, r.fitBox)) {
      low = mid;
      best = std::move(candidate);
    } else {
      high = mid - 1;
    }
  }
  return best;
}

float BlockHeight(size_t lines, float lineHeight, float lineSpacing) {
  if (lines == 0) return 0;
  return lineHeight * (1 + static_cast<float>(lines - 1) * lineSpacing);
}

Vec2 AlignBlock(Rect rect, Vec2 size, TextAnchor alignment) {
  Vec2 fraction = AlignmentFraction(alignment);
  float x = rect.x + (rect.width - size.x) * fraction.x;
  float y = rect.yMax() - size.y - (rect.height - size.y) * fraction.y;
  return {x, y};
}

}  // namespace engine
