#include "framework/ui/TypeWriterEffect.h"

#include "engine/text/Shaping.h"
#include "engine/ui/Graphic.h"

namespace vajeh {

namespace {
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
}  // namespace

size_t NextTypedCut(const std::u16string& text, size_t cut) {
  if (cut + 1 < text.size() && IsHighSurrogate(text[cut]) && IsLowSurrogate(text[cut + 1])) return cut + 2;
  return cut + 1;
}

void TypeWriterEffect::OnEnable() { ShowText(fullText); }

void TypeWriterEffect::ShowText(std::u16string text) {
  fullText = std::move(text);
  cut_ = 0;
  Show();
}

void TypeWriterEffect::FixedUpdate() {
  if (cut_ >= fullText.size()) {
    ShowText(std::move(fullText));
    return;
  }
  cut_ = NextTypedCut(fullText, cut_);
  Show();
}

void TypeWriterEffect::Show() {
  currentText_ = fullText.substr(0, cut_);
  if (auto* text = RtlText.get()) text->text = engine::ShapeRtl(currentText_);
}

}  // namespace vajeh
