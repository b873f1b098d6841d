#include "shell/settings/TextSizeChoice.h"

#include "engine/core/World.h"
#include "framework/ui/TextSizeKeeper.h"

namespace vajeh {

void TextSizeChoice::Choose(TextSize size) {
  if (auto* keeper = TextSizeKeeper::Of(world())) keeper->SetTextSize(size);
}

void TextSizeChoice::OnEnable() {
  auto* keeper = TextSizeKeeper::Of(world());
  ShowMarks(keeper ? keeper->textSize() : TextSize::Normal);
  if (!keeper) return;
  engine::Handle<TextSizeChoice> self(this);
  connection_ = keeper->OnTextSizeChanged.Connect([self](TextSize size) {
    if (auto* choice = self.get()) choice->ShowMarks(size);
  });
}

void TextSizeChoice::OnDisable() {
  if (auto* keeper = TextSizeKeeper::Of(world()); keeper && connection_) {
    keeper->OnTextSizeChanged.Disconnect(connection_);
  }
  connection_ = 0;
}

void TextSizeChoice::ShowMarks(TextSize chosen) {
  for (const Option& option : options) {
    if (auto* mark = option.mark.get()) mark->SetActive(option.size == chosen);
  }
}

}  // namespace vajeh
