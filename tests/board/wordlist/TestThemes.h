#pragma once
// The game's own themes, from content/game.json, for tests that look at colours.

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "features/themes/ThemeManager.h"
#include "progress/GameConfig.h"

namespace vajeh::testing {

inline ThemeManager& AddThemes(engine::World& world) {
  std::string error;
  auto config = LoadGameConfig(std::filesystem::path(VAJEH_SOURCE_ROOT) / "content/game.json", error);
  EXPECT_TRUE(config) << error;
  std::vector<std::string> problems;
  ThemeConfig themes = ParseThemeConfig(config ? config->themes : nlohmann::json::object(), problems);
  engine::GameObject& o = world.CreateObject("themes");
  o.SetActive(false);
  auto& keeper = o.AddComponent<ThemeManager>();
  keeper.ids = themes.ids;
  keeper.themes = themes.themes;
  o.SetActive(true);
  return keeper;
}

// The active theme's colour of a slot.
inline engine::Color ThemeColor(const char* id) {
  ThemeItem item;
  ItemId slot;
  EXPECT_TRUE(ThemeManager::Instance()->GetThemeItem(id, item, slot)) << id;
  return item.color;
}

}  // namespace vajeh::testing
