#include "engine/core/Paths.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Files.h"

namespace engine {

std::optional<std::filesystem::path> Paths::FindAsset(const std::filesystem::path& relative) const {
  std::error_code ec;
  for (const auto& root : assetRoots) {
    auto candidate = root / relative;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Paths::ReadTextAsset(const std::filesystem::path& relative) const {
  auto path = FindAsset(relative);
  if (!path) return std::nullopt;
  return ReadFile(*path);
}

std::filesystem::path DefaultDataDir(const char* appName) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) {
    std::filesystem::path p(xdg);
    if (p.is_absolute()) return p / appName;
  }
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / appName;
  return std::filesystem::temp_directory_path() / appName;
}

}  // namespace engine
