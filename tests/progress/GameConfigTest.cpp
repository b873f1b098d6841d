#include "progress/GameConfig.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "features/themes/Theme.h"

namespace vajeh {
namespace {

TEST(GameConfig, TheShippedConfigurationReadsWithoutProblems) {
  const char* source = std::getenv("VAJEH_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  std::string error;
  auto config = LoadGameConfig(std::filesystem::path(source) / "content" / "game.json", error);
  ASSERT_TRUE(config) << error;
  EXPECT_EQ(config->hintInfos.size(), 4u);
  std::vector<std::string> problems;
  ThemeConfig themes = ParseThemeConfig(config->themes, problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  ASSERT_GE(themes.themes.size(), 2u);
  ASSERT_GT(themes.ids.size(), 43u);
  EXPECT_EQ(themes.ids[42].id, "hint_button_c1");
  EXPECT_EQ(themes.ids[43].id, "hint_button_c2");
}

TEST(GameConfig, MissingAndBadValuesAreReported) {
  std::vector<std::string> problems;
  GameConfig c = ParseGameConfig(nlohmann::json::parse(R"({"economy": {"startingCoins": -4},
                                                           "hints": [{"id": "tile", "startAmount": 1}]})"),
                                 problems);
  EXPECT_EQ(c.startingCoins, 0);
  EXPECT_GE(problems.size(), 3u);
  EXPECT_EQ(c.hintInfos.size(), 1u);
}

}  // namespace
}  // namespace vajeh
