#pragma once
// The player's progress inside one level.

#include <map>
#include <optional>
#include <string>

#include "levels/BoardData.h"
#include "levels/WordOrderSet.h"

namespace vajeh::levels {

struct LevelSaveData {
  WordOrderSet foundLevelWords;
  WordOrderSet foundExtraWords;
  // Per word, the index of the latest hint used on it (0 after the first).
  std::map<std::u16string, int> letterHints;
  std::map<std::u16string, int> tileHints;
  std::map<std::u16string, int> fingerHints;
  std::optional<BoardData> boardData;  // none until a board was generated
};

}  // namespace vajeh::levels
