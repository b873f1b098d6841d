#pragma once
// A text typed without end: one more letter at each fixed step, from the empty
// text to the whole, then again from the empty text.

#include <cstddef>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace vajeh {

// Where the cut after `cut` letters lies when one more letter shows: one code
// unit on, or two when they are the halves of one character (a surrogate pair),
// which must never be shown apart.
size_t NextTypedCut(const std::u16string& text, size_t cut);

class TypeWriterEffect final : public engine::Component {
 public:
  engine::Handle<engine::Text> RtlText;
  std::u16string fullText;  // in reading order; shaped for display
  const std::u16string& currentText() const { return currentText_; }

  // Starts typing `text` from the empty text.
  void ShowText(std::u16string text);

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  void Show();

  std::u16string currentText_;
  size_t cut_ = 0;
};

}  // namespace vajeh
