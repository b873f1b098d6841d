/*
 * Checks that an image bound to a theme slot on an object that is already active takes the slot's
 * colour during the call itself, and changes again when the active theme does.
 */
#include "framework/kit/Kit.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/levels/BoardTestUtil.h"
#include "tests/support/ThemeSupport.h"

namespace vajeh {
namespace {

TEST(KitThemed, AnObjectAlreadyActiveTakesItsColourAtOnceAndFollowsTheTheme) {
  engine::World world{engine::WorldOptions::Seeded(1)};
  ThemeManager& keeper = testing::AddThemeManager(world, nlohmann::json::parse(R"({
    "slots": [{"id": "accent", "type": "color"}],
    "list": [{"name": "day", "items": {"accent": "#2ba89a"}}, {"name": "night", "items": {"accent": "#102030"}}]})"));
  levels::testing::LogCatcher errors(engine::LogLevel::Error);
  engine::GameObject& panel = world.CreateObject("panel");
  engine::Image& image = kit::Solid(panel, engine::Color::White());
  kit::Themed(panel, "accent");
  EXPECT_EQ(image.color, engine::Color::Hex("#2ba89a"));
  keeper.SetActiveTheme(1);
  EXPECT_EQ(image.color, engine::Color::Hex("#102030"));
  // The message is evaluated only when the expectation fails, so front() is never reached on an
  // empty list.
  EXPECT_TRUE(errors.lines().empty()) << errors.lines().front();
}

}  // namespace
}  // namespace vajeh
