#pragma once
// What the game manager asks of the in-level game controller.

#include "levels/LevelData.h"
#include "levels/LevelSaveData.h"

namespace vajeh {

class IGameController {
 public:
  virtual ~IGameController() = default;
  virtual void Initialize() = 0;
  virtual void SetupGame(levels::LevelData& levelData, levels::LevelSaveData& levelSaveData) = 0;
  // Each says whether the hint was carried out; only then is it charged.
  virtual bool ShuffleBoard() = 0;
  virtual bool ShowLetterHint() = 0;
  virtual bool ShowTileHint() = 0;
  virtual bool ShowFingerHint() = 0;
};

}  // namespace vajeh
