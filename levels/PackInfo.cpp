#include "levels/PackInfo.h"

namespace vajeh::levels {

void NumberLevels(std::vector<PackInfo>& packs) {
  int running = 1;
  for (PackInfo& pack : packs) {
    const int count = static_cast<int>(pack.levelFiles.size());
    pack.FromLevelNumber = running;
    pack.ToLevelNumber = running + count - 1;
    pack.LevelDatas.clear();
    for (int k = 0; k < count; ++k) {
      pack.LevelDatas.emplace_back(pack.levelFiles[static_cast<size_t>(k)], running + k);
    }
    running += count;
  }
}

bool AreNumbered(const std::vector<PackInfo>& packs) {
  int running = 1;
  for (const PackInfo& pack : packs) {
    const int count = static_cast<int>(pack.levelFiles.size());
    if (pack.FromLevelNumber != running || pack.ToLevelNumber != running + count - 1 ||
        pack.LevelDatas.size() != pack.levelFiles.size()) {
      return false;
    }
    for (const LevelData& level : pack.LevelDatas) {
      if (level.LevelNumber() != running++) return false;
    }
  }
  return true;
}

}  // namespace vajeh::levels
