/*
 * Keeps keyed progress entries in plain sequences searched from the front, so they stay in the
 * order they were added and a lookup slows as they grow.
 */
#include "progress/ProgressState.h"

#include <algorithm>

namespace vajeh {

// Adding a new key may move the vector's storage, so a reference from here, or a pointer from
// Find, must not be held across that.
int& OrderedCounts::operator[](const std::string& key) {
  for (auto& [k, v] : entries_) {
    if (k == key) return v;
  }
  entries_.emplace_back(key, 0);
  return entries_.back().second;
}

const int* OrderedCounts::Find(const std::string& key) const {
  for (const auto& [k, v] : entries_) {
    if (k == key) return &v;
  }
  return nullptr;
}

levels::LevelSaveData* ProgressState::FindLevel(int levelNumber) {
  auto it = std::find_if(levelSaveDatas.begin(), levelSaveDatas.end(),
                         [levelNumber](const auto& e) { return e.first == levelNumber; });
  return it == levelSaveDatas.end() ? nullptr : &it->second;
}

levels::LevelSaveData& ProgressState::LevelRecord(int levelNumber) {
  if (auto* found = FindLevel(levelNumber)) return *found;
  levelSaveDatas.emplace_back(levelNumber, levels::LevelSaveData{});
  return levelSaveDatas.back().second;
}

}  // namespace vajeh
