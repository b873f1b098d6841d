#pragma once
// The game's own themes, from content/game.json, for tests that look at colours.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "framework/themes/ThemeManager.h"
#include "tests/support/ThemeSupport.h"

namespace vajeh::testing {

inline ThemeManager& AddThemes(engine::World& world) { return AddThemeManager(world, GameThemes()); }

// The active theme's colour of a slot.
inline engine::Color ThemeColor(const engine::World& world, const char* id) {
  ThemeItem item;
  ItemId slot;
  EXPECT_TRUE(ThemeManager::Of(world)->GetThemeItem(id, item, slot)) << id;
  return item.color;
}

}  // namespace vajeh::testing
