#pragma once
// What the desktop asks of the game's look. A desktop that has been asked for
// high contrast says so in the GTK theme it names for its programs (GTK_THEME
// holding "HighContrast", as in "HighContrast" or "HighContrastInverse", in any
// case); SDL2 has no hint of its own for it. Read from an environment given as
// a lookup, so tests give their own.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace vajeh::platform {

// The value of an environment variable, or none when it is not set.
using Environment = std::function<std::optional<std::string>(std::string_view name)>;

// The process's own environment.
Environment ProcessEnvironment();

class DesktopLook {
 public:
  explicit DesktopLook(Environment environment) : environment_(std::move(environment)) {}
  bool AsksForHighContrast() const;
  // The look registered on the world, or the one the process's environment gives.
  static const DesktopLook& Of(const engine::World& world);

 private:
  Environment environment_;
};

}  // namespace vajeh::platform
