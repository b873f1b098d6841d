#pragma once
// Where the game's files live: the per-user data and settings folders and the
// bundled assets.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Paths {
  std::filesystem::path dataDir;                  // saves, the player's progress
  bool dataReadOnly = false;                      // another running copy owns dataDir: write nothing there
  std::filesystem::path configDir;                // settings.json; empty: dataDir
  std::vector<std::filesystem::path> assetRoots;  // searched in order
  std::filesystem::path contentDir;               // built level files and configuration

  // The first existing file at `relative` under the asset roots.
  std::optional<std::filesystem::path> FindAsset(const std::filesystem::path& relative) const;

  // Where the settings are written, and where older versions kept them (read when
  // the first is missing; empty when it is the same file).
  std::filesystem::path SettingsFile() const;
  std::filesystem::path FormerSettingsFile() const;
};

// The folder of the running program; the working folder when that cannot be told.
std::filesystem::path ProgramDir();

// The folder holding the program's bundled files (`content/`, `assets/`): for an
// installed program, PREFIX/bin/EXE (PREFIX/games/EXE in the Debian package), it is
// PREFIX/share/APP; from the build folder, BUILD/bin/EXE, it is BUILD.
std::filesystem::path BundleDir(const std::filesystem::path& programDir, const char* appName);

// $XDG_DATA_HOME/APP when that is an absolute path; else ~/.local/share/APP.
std::filesystem::path DefaultDataDir(const char* appName);
// $XDG_CONFIG_HOME/APP when that is an absolute path; else ~/.config/APP.
std::filesystem::path DefaultConfigDir(const char* appName);

}  // namespace engine
