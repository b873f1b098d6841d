#pragma once
// The player's progress that the game manager owns and the save file keeps.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "levels/LevelSaveData.h"

namespace vajeh {

// A map from key to number whose entries keep the order they were first added in.
class OrderedCounts {
 public:
  int& operator[](const std::string& key);
  const int* Find(const std::string& key) const;
  bool Contains(const std::string& key) const { return Find(key) != nullptr; }
  const std::vector<std::pair<std::string, int>>& entries() const { return entries_; }
  bool operator==(const OrderedCounts&) const = default;

 private:
  std::vector<std::pair<std::string, int>> entries_;
};

struct ProgressState {
  int LastCompletedLevel = 0;
  int NumCoins = 0;
  int NumLevelsTillNextAd = 0;
  int NumExtraWordLettersFound = 0;
  OrderedCounts HintAmounts;
  // Per level number, in the order the levels were first started.
  // A deque: the controller keeps a reference to the active record while others are added.
  std::deque<std::pair<int, levels::LevelSaveData>> levelSaveDatas;
  std::vector<int> CompletedLevels;
  int CurrentRandomLevel = 0;

  levels::LevelSaveData* FindLevel(int levelNumber);
  // The level's record, made empty first when there is none.
  levels::LevelSaveData& LevelRecord(int levelNumber);
};

}  // namespace vajeh
