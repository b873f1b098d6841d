#include "shell/menu/NextLevelCaption.h"

#include "engine/text/Shaping.h"
#include "engine/ui/Graphic.h"
#include "progress/GameManager.h"

namespace vajeh {

void NextLevelCaption::Update() {
  auto* gm = GameManager::Of(world());
  if (!gm) return;
  int next = gm->progress.LastCompletedLevel + 1;
  if (next == shownLevel_) return;
  shownLevel_ = next;
  levels::PackInfo* pack = nullptr;
  levels::LevelData* level = nullptr;
  bool exists = gm->GetPackAndLevel0(next, pack, level);
  if (auto* t = levelText.get()) {
    t->text = exists ? engine::ShapeRtl(u"مرحله " + engine::DecimalText(next))
                     : engine::ShapeRtl(u"همه‌ی مرحله‌ها را حل کرده‌ای!");
  }
  // Pack names are stored shaped.
  if (auto* t = packText.get()) t->text = exists ? pack->displayName : std::u16string();
}

}  // namespace vajeh
