#include "shell/levels/PlayTester.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "progress/GameManager.h"

namespace vajeh {

void PlayTester::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  counter = 0;
}

void PlayTester::OnPointerClick(engine::PointerEventData&) { Clicked(); }

void PlayTester::Clicked() {
  auto* gm = GameManager::Of(world());
  if (!gm) return;
  const auto& packs = gm->PackInfos();
  const int levels = pack >= 0 && pack < static_cast<int>(packs.size())
                         ? static_cast<int>(packs[static_cast<size_t>(pack)].LevelDatas.size())
                         : 0;
  const int index = level + counter + (isBack ? -1 : 0);
  if (index < 0 || index >= levels) {
    engine::Log::Warning("[PlayTester] pack " + std::to_string(pack) + " has no level index " + std::to_string(index));
    return;
  }
  if (isBack) --counter;
  gm->StartLevel(pack, index);
  if (!isBack) ++counter;
}

}  // namespace vajeh
