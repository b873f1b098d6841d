#include "framework/themes/ThemeCodec.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace vajeh {
namespace {

TEST(ThemeCodecTest, TheStoredFormListsTheUnlockedThemesInNameOrder) {
  EXPECT_EQ(EncodeThemeChoice({2, {"sea", "dark"}}).dump(),
            R"({"active_theme_index":2,"unlocked_themes":["dark","sea"]})");
  EXPECT_EQ(EncodeThemeChoice({}).dump(), R"({"active_theme_index":0,"unlocked_themes":[]})");
}

TEST(ThemeCodecTest, StoredFormsAreReadAsFarAsTheyGo) {
  struct Case {
    const char* stored;
    int active;
    std::set<std::string> unlocked;
    size_t problems;
  };
  const Case cases[] = {
      {R"({"active_theme_index":2,"unlocked_themes":["dark","sea"]})", 2, {"dark", "sea"}, 0},
      {R"({})", 0, {}, 0},
      {R"({"active_theme_index":3})", 0, {}, 1},
      {R"({"active_theme_index":-1})", 0, {}, 1},
      {R"({"active_theme_index":1.0})", 0, {}, 1},
      {R"({"active_theme_index":"1"})", 0, {}, 1},
      {R"({"unlocked_themes":"dark"})", 0, {}, 1},
      {R"({"unlocked_themes":["dark",4,null,"dark"]})", 0, {"dark"}, 2},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    ThemeChoice choice = DecodeThemeChoice(nlohmann::ordered_json::parse(c.stored), 3, problems);
    EXPECT_EQ(choice.activeThemeIndex, c.active) << c.stored;
    EXPECT_EQ(choice.unlockedThemes, c.unlocked) << c.stored;
    EXPECT_EQ(problems.size(), c.problems) << c.stored;
  }
}

}  // namespace
}  // namespace vajeh
