#pragma once
// The theme keeper's part of the save file ("theme_manager"): the active theme's
// index ("active_theme_index") and the names of the themes unlocked
// ("unlocked_themes", in name order) and whether the player chose the theme
// ("theme_chosen"; until then the desktop's look decides). Reading keeps what it
// can and describes the rest as problems: an index that is not a whole number of
// a theme leaves theme 0 active, a name that is not text is left out. Saves of
// earlier builds have no "theme_chosen": a theme other than the first was chosen.

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vajeh {

struct ThemeChoice {
  int activeThemeIndex = 0;
  std::set<std::string> unlockedThemes;
  bool chosen = false;
};

nlohmann::ordered_json EncodeThemeChoice(const ThemeChoice& choice);

// From a saved part (an object), for a keeper of `themeCount` themes.
ThemeChoice DecodeThemeChoice(const nlohmann::ordered_json& part, int themeCount, std::vector<std::string>& problems);

}  // namespace vajeh
