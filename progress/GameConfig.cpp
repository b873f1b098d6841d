#include "progress/GameConfig.h"

#include "engine/core/Files.h"

namespace vajeh {

namespace {

void ReadInt(const nlohmann::json& root, const char* key, int& out, std::vector<std::string>& problems) {
  auto it = root.find(key);
  if (it == root.end()) {
    problems.push_back(std::string("the configuration has no ") + key);
    return;
  }
  if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 1'000'000'000) {
    problems.push_back(std::string(key) + " must be a whole number >= 0");
    return;
  }
  out = static_cast<int>(it->get<int64_t>());
}

void ReadHints(const nlohmann::json& root, GameConfig& config, std::vector<std::string>& problems) {
  auto it = root.find("hints");
  if (it == root.end() || !it->is_array()) {
    problems.push_back("the configuration has no list of hints");
    return;
  }
  for (const auto& h : *it) {
    levels::HintInfo info;
    if (!h.is_object() || !h.contains("id") || !h["id"].is_string()) {
      problems.push_back("a hint without an id: " + h.dump());
      continue;
    }
    info.id = h["id"].get<std::string>();
    ReadInt(h, "startAmount", info.startAmount, problems);
    ReadInt(h, "cost", info.cost, problems);
    config.hintInfos.push_back(info);
  }
}

nlohmann::json Section(const nlohmann::json& root, const char* key) {
  auto it = root.find(key);
  return it != root.end() && it->is_object() ? *it : nlohmann::json::object();
}

}  // namespace

GameConfig ParseGameConfig(const nlohmann::json& root, std::vector<std::string>& problems) {
  GameConfig c;
  if (!root.is_object()) {
    problems.push_back("the configuration is not a JSON object");
    return c;
  }
  const nlohmann::json economy = Section(root, "economy");
  ReadInt(economy, "startingCoins", c.startingCoins, problems);
  ReadInt(economy, "packCompleteReward", c.packCompleteReward, problems);
  ReadInt(economy, "extraWordsAmount", c.extraWordsAmount, problems);
  ReadInt(economy, "extraWordsReward", c.extraWordsReward, problems);
  ReadInt(economy, "heartCost", c.Heartcost, problems);
  const nlohmann::json ads = Section(root, "adverts");
  ReadInt(ads, "timeBetweenAds", c.timeBetweenAds, problems);
  ReadInt(ads, "minLevelsTillNextAd", c.minLevelsTillNextAd, problems);
  ReadInt(ads, "numLevelsTillFirstAd", c.numLevelsTillFirstAd, problems);
  ReadHints(root, c, problems);
  c.themes = Section(root, "themes");
  c.hearts = Section(root, "hearts");
  c.coins = Section(root, "coinAnimation");
  return c;
}

std::optional<GameConfig> LoadGameConfig(const std::filesystem::path& file, std::string& error) {
  auto text = engine::ReadFile(file);
  if (!text) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  // The file may carry // comments that explain the values.
  auto root = nlohmann::json::parse(*text, nullptr, false, true);
  if (root.is_discarded()) {
    error = file.string() + " is not valid JSON";
    return std::nullopt;
  }
  std::vector<std::string> problems;
  GameConfig config = ParseGameConfig(root, problems);
  if (!problems.empty()) {
    error = file.string() + ": " + problems.front();
    return std::nullopt;
  }
  return config;
}

}  // namespace vajeh
