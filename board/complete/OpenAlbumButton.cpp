#include "board/complete/OpenAlbumButton.h"

#include "board/complete/PoetPopup.h"
#include "engine/core/Log.h"
#include "progress/GameManager.h"

namespace vajeh {

void OpenAlbumButton::Clicked() {
  PoetPopup* popup = album.get();
  if (!popup) {
    engine::Log::Error("[OpenAlbumButton] no verse album to open");
    return;
  }
  const GameManager* gm = GameManager::Of(world());
  const bool atLevel = atActiveLevel && gm && gm->ActiveLevelData;
  popup->ShowPoets(atLevel ? gm->ActiveLevelData->LevelNumber() : 0);
}

}  // namespace vajeh
