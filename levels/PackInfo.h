#pragma once
// A pack of levels and the numbering of levels across packs.

#include <string>
#include <vector>

#include "levels/LevelData.h"
#include "levels/TextAsset.h"

namespace vajeh::levels {

struct PackInfo {
  std::u16string displayName;
  std::vector<TextAsset> levelFiles;
  int FromLevelNumber = 0;
  int ToLevelNumber = -1;
  std::vector<LevelData> LevelDatas;

  int NumLevelsInPack() const { return ToLevelNumber - FromLevelNumber + 1; }
};

// Numbers the levels of the packs in order, from 1, and makes each pack's level
// records (the files are read later, when a record is first asked).
void NumberLevels(std::vector<PackInfo>& packs);
// Whether the packs carry the records NumberLevels would make.
bool AreNumbered(const std::vector<PackInfo>& packs);

}  // namespace vajeh::levels
