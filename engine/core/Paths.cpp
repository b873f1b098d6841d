#include "engine/core/Paths.h"

#include <cstdlib>
#include <system_error>

namespace engine {

std::optional<std::filesystem::path> Paths::FindAsset(const std::filesystem::path& relative) const {
  std::error_code ec;
  for (const auto& root : assetRoots) {
    auto candidate = root / relative;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::filesystem::path ProgramDir() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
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
