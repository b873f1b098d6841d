#include "shell/menu/MainScreen.h"

#include "ads/InterstitialAds.h"
#include "engine/core/World.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Graphic.h"
#include "levels/LevelTypes.h"
#include "progress/GameManager.h"

namespace vajeh {

void MainScreen::Show(bool back, bool immediate) {
  Screen::Show(back, immediate);
  if (auto* o = updateButton.get()) o->SetActive(false);
  auto* gm = GameManager::Of(world());
  if (!gm) return;
  const int next = gm->progress.LastCompletedLevel + 1;
  levels::PackInfo* pack = nullptr;
  levels::LevelData* level = nullptr;
  const bool exists = gm->GetPackAndLevel0(next, pack, level);
  if (auto* t = playButtonText.get()) {
    t->text = exists ? levels::LevelNumberCaption(next) : levels::EveryLevelDoneCaption();
  }
  // Pack names are stored shaped.
  if (auto* t = packText.get()) t->text = exists ? pack->displayName : std::u16string();
}

void MainScreen::OnPlayButtonClicked() {
  auto* gm = GameManager::Of(world());
  if (!gm) return;
  if (gm->progress.LastCompletedLevel == 0) {
    gm->StartLevel(0, 0);
    return;
  }
  levels::PackInfo* pack = nullptr;
  levels::LevelData* level = nullptr;
  if (!gm->GetPackAndLevel(gm->progress.LastCompletedLevel + 1, pack, level)) return;
  AskForInterstitial(world());
  gm->StartLevel(*pack, *level);
}

}  // namespace vajeh
