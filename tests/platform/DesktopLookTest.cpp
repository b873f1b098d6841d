#include "platform/DesktopLook.h"

#include <gtest/gtest.h>

#include <map>

namespace vajeh::platform {
namespace {

TEST(DesktopLook, HighContrastIsAskedForByTheGtkThemeInAnyCase) {
  struct Case {
    std::map<std::string, std::string> environment;
    bool asks;
  };
  const Case cases[] = {
      {{}, false},
      {{{"GTK_THEME", ""}}, false},
      {{{"GTK_THEME", "Adwaita:dark"}}, false},
      {{{"GTK_THEME", "HighContrast"}}, true},
      {{{"GTK_THEME", "HighContrastInverse"}}, true},
      {{{"GTK_THEME", "highcontrast:dark"}}, true},
      {{{"GTK_THEME", "High Contrast"}}, false},
      {{{"THEME", "HighContrast"}}, false},
  };
  for (const Case& c : cases) {
    DesktopLook look([&c](std::string_view name) -> std::optional<std::string> {
      auto it = c.environment.find(std::string(name));
      if (it == c.environment.end()) return std::nullopt;
      return it->second;
    });
    const std::string shown = c.environment.empty() ? "(none)" : c.environment.begin()->second;
    EXPECT_EQ(look.AsksForHighContrast(), c.asks) << shown;
  }
  EXPECT_FALSE(DesktopLook(nullptr).AsksForHighContrast()) << "no environment asks for nothing";
}

}  // namespace
}  // namespace vajeh::platform
