#pragma once
// The settings' text size choice: one option for each size (normal, large,
// larger, laid out right to left in reading order). Choosing one sets the text
// size keeper's size; the option of the keeper's size shows its mark (a ring
// round it and a check, so it stands out without its colour) and the others
// hide theirs, whoever changed the size.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "framework/ui/TextSize.h"

namespace vajeh {

class TextSizeChoice final : public engine::Component {
 public:
  struct Option {
    TextSize size = TextSize::Normal;
    engine::Handle<engine::GameObject> mark;
  };
  std::vector<Option> options;

  void Choose(TextSize size);
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowMarks(TextSize chosen);

  int connection_ = 0;
};

}  // namespace vajeh
