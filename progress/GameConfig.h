#pragma once
// The game's configuration (content/game.json): the economy, the hint kinds,
// advert pacing and the themes. The packs come from the content manifest.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "levels/HintInfo.h"

namespace vajeh {

struct GameConfig {
  int startingCoins = 0;
  int packCompleteReward = 0;
  int extraWordsAmount = 0;
  int extraWordsReward = 0;
  int Heartcost = 0;
  int timeBetweenAds = 0;
  int minLevelsTillNextAd = 0;
  int numLevelsTillFirstAd = 0;
  std::vector<levels::HintInfo> hintInfos;
  nlohmann::json themes;  // read by the theme registry
  nlohmann::json hearts;  // read by the heart manager
  nlohmann::json coins;   // the coin animation's settings
};

// Problems are returned one per line; a bad value keeps its default.
GameConfig ParseGameConfig(const nlohmann::json& root, std::vector<std::string>& problems);
std::optional<GameConfig> LoadGameConfig(const std::filesystem::path& file, std::string& error);

}  // namespace vajeh
