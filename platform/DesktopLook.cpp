#include "platform/DesktopLook.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/World.h"

namespace vajeh::platform {

Environment ProcessEnvironment() {
  return [](std::string_view name) -> std::optional<std::string> {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

bool DesktopLook::AsksForHighContrast() const {
  std::optional<std::string> theme = environment_ ? environment_("GTK_THEME") : std::nullopt;
  if (!theme) return false;
  std::string lower = *theme;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find("highcontrast") != std::string::npos;
}

const DesktopLook& DesktopLook::Of(const engine::World& world) {
  if (const auto* look = world.services().Get<DesktopLook>()) return *look;
  static const DesktopLook process(ProcessEnvironment());
  return process;
}

}  // namespace vajeh::platform
