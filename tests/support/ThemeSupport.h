#pragma once
// Theme keepers for tests: one woken with given themes, and the themes the game ships.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "framework/themes/ThemeManager.h"
#include "tests/support/TestPaths.h"

namespace vajeh::testing {

// A theme keeper on an object of its own, configured before it wakes.
inline ThemeManager& AddThemeManager(engine::World& world, const nlohmann::json& themes) {
  std::vector<std::string> problems;
  ThemeConfig config = ParseThemeConfig(themes, problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  engine::GameObject& o = world.CreateObject("themes");
  o.SetActive(false);
  auto& keeper = o.AddComponent<ThemeManager>();
  keeper.ids = config.ids;
  keeper.themes = config.themes;
  o.SetActive(true);
  return keeper;
}

// The "themes" part of content/game.json.
inline nlohmann::json GameThemes() {
  std::ifstream in(engine::testing::SourceDir() / "content" / "game.json");
  nlohmann::json game = nlohmann::json::parse(in, nullptr, false, true);
  EXPECT_TRUE(game.is_object() && game.contains("themes")) << "content/game.json has no themes";
  return game.is_object() ? game.value("themes", nlohmann::json::object()) : nlohmann::json::object();
}

}  // namespace vajeh::testing
