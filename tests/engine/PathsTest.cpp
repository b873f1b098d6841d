/*
 * Checks how the user folders, the settings files and the bundle folder are chosen. The first test
 * drives the choice through environment variables, which belong to the whole process, so each case
 * changes them through a scope object that puts them back. The second only compares paths, and the
 * third builds a small folder tree to search.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for one scope.
class ScopedEnv {
 public:
  // The old value is copied before anything is set, because the text getenv returns may be changed
  // by a later setenv or unsetenv. An empty optional clears the variable, which is a different
  // case from setting it to "".
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  // A variable that did not exist before is removed again rather than left empty.
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, perhaps over a newer value.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the test passes literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Paths, UserFoldersFollowTheXdgBaseDirectories) {
  struct Case {
    const char* what;
    std::optional<std::string> xdgData, xdgConfig, home;
    fs::path data, config;
  };
  const fs::path temp = fs::temp_directory_path();
  const Case cases[] = {
      {"both set", "/x/data", "/x/config", "/home/p", "/x/data/vajeh", "/x/config/vajeh"},
      {"unset: under the home folder", std::nullopt, std::nullopt, "/home/p", "/home/p/.local/share/vajeh",
       "/home/p/.config/vajeh"},
      {"empty counts as unset", "", "", "/home/p", "/home/p/.local/share/vajeh", "/home/p/.config/vajeh"},
      {"a relative path is ignored", "rel/data", "rel/config", "/home/p", "/home/p/.local/share/vajeh",
       "/home/p/.config/vajeh"},
      {"no home either: one folder for both", std::nullopt, std::nullopt, std::nullopt, temp / "vajeh", temp / "vajeh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All three are restored at the end of each pass, so no case sees the values of the one
    // before.
    ScopedEnv data("XDG_DATA_HOME", c.xdgData), config("XDG_CONFIG_HOME", c.xdgConfig), home("HOME", c.home);
    EXPECT_EQ(DefaultDataDir("vajeh"), c.data);
    EXPECT_EQ(DefaultConfigDir("vajeh"), c.config);
  }
}

TEST(Paths, SettingsLiveInTheirFolderAndWereFormerlyInTheDataFolder) {
  struct Case {
    const char* what;
    fs::path data, config, settings, former;
  };
  // In the third case "/d" and "/d/./" name one folder, so there is no former file, though the
  // settings path keeps the spelling it was given.
  const Case cases[] = {
      {"own folder", "/d", "/c", "/c/settings.json", "/d/settings.json"},
      {"no settings folder: the data folder, nothing former", "/d", "", "/d/settings.json", ""},
      {"the same folder twice", "/d", "/d/./", "/d/./settings.json", ""},
      {"in memory", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Paths paths;
    paths.dataDir = c.data;
    paths.configDir = c.config;
    EXPECT_EQ(paths.SettingsFile(), c.settings);
    EXPECT_EQ(paths.FormerSettingsFile(), c.former);
  }
}

TEST(Paths, BundledFilesAreFoundInstalledOrInTheBuildFolder) {
  // The process id keeps test runs going on at the same time out of each other's tree.
  const fs::path root = fs::temp_directory_path() / ("vajeh-paths-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "prefix" / "bin");
  fs::create_directories(root / "prefix" / "share" / "vajeh" / "content");
  fs::create_directories(root / "build" / "bin");
  fs::create_directories(root / "build" / "content");
  EXPECT_EQ(BundleDir(root / "prefix" / "bin", "vajeh"), root / "prefix" / "share" / "vajeh");
  EXPECT_EQ(BundleDir(root / "build" / "bin", "vajeh"), root / "build");
  // There is no share/other under the prefix, so the answer falls back to the folder above bin.
  EXPECT_EQ(BundleDir(root / "prefix" / "bin", "other"), root / "prefix") << "another program's share folder";
  fs::remove_all(root);
}

}  // namespace
}  // namespace engine
