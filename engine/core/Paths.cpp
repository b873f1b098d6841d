#include "engine/core/Paths.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kSettingsFile = "settings.json";

// The XDG base directory named by `variable` when it holds an absolute path (the
// standard says a relative one is to be ignored), else `homeRelative` under the
// home folder; with neither, a folder in the temporary folder, the same for every kind.
std::filesystem::path XdgDir(const char* variable, const char* homeRelative, const char* appName) {
  const char* xdg = std::getenv(variable);
  if (xdg && *xdg) {
    std::filesystem::path p(xdg);
    if (p.is_absolute()) return p / appName;
  }
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / homeRelative / appName;
  return std::filesystem::temp_directory_path() / appName;
}

}  // namespace

std::optional<std::filesystem::path> Paths::FindAsset(const std::filesystem::path& relative) const {
  std::error_code ec;
  for (const auto& root : assetRoots) {
    auto candidate = root / relative;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::filesystem::path Paths::SettingsFile() const {
  const std::filesystem::path& dir = configDir.empty() ? dataDir : configDir;
  return dir.empty() ? std::filesystem::path{} : dir / kSettingsFile;
}

std::filesystem::path Paths::FormerSettingsFile() const {
  if (configDir.empty() || dataDir.empty()) return {};
  std::filesystem::path former = dataDir / kSettingsFile;
  return former.lexically_normal() == SettingsFile().lexically_normal() ? std::filesystem::path{} : former;
}

std::filesystem::path ProgramDir() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::filesystem::path BundleDir(const std::filesystem::path& programDir, const char* appName) {
  const std::filesystem::path prefix = programDir.parent_path();
  std::filesystem::path installed = prefix / "share" / appName;
  std::error_code ec;
  return std::filesystem::is_directory(installed, ec) ? installed : prefix;
}

std::filesystem::path DefaultDataDir(const char* appName) { return XdgDir("XDG_DATA_HOME", ".local/share", appName); }

std::filesystem::path DefaultConfigDir(const char* appName) { return XdgDir("XDG_CONFIG_HOME", ".config", appName); }

}  // namespace engine
