#pragma once
// Where the game's files live: the per-user data folder and the bundled assets.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Paths {
  std::filesystem::path dataDir;                 // saves and settings
  bool dataReadOnly = false;                     // another running copy owns dataDir: write nothing there
  std::vector<std::filesystem::path> assetRoots;  // searched in order
  std::filesystem::path contentDir;              // built level files and configuration

  // The first existing file at `relative` under the asset roots.
  std::optional<std::filesystem::path> FindAsset(const std::filesystem::path& relative) const;
};

// The folder of the running program; the working folder when that cannot be told.
std::filesystem::path ProgramDir();

// --data-dir when given; else $XDG_DATA_HOME/vajeh when that is an absolute path;
// else ~/.local/share/vajeh.
std::filesystem::path DefaultDataDir(const char* appName);

}  // namespace engine
