#pragma once
// The big picture of the re-engagement reminders, "picture ex.jpg" of the game's
// packaged assets. A phone's notification library reads files, not packaged
// assets, so on Android the picture is copied once into the data folder, unless
// the assets are inside the installed package (a "jar:file://" path), where the
// path is handed over as it is.
//
// The copy is written atomically; a copy that could not be made is never used:
// the packaged path is.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vajeh::notifications {

inline constexpr const char* kNotificationPicture = "picture ex.jpg";

struct PictureSource {
  std::string streamingAssets;  // the packaged assets' folder, as a path or a URL
  std::filesystem::path dataDir;
  bool onAndroid = false;
  // The packaged file's bytes, or nothing when it cannot be read.
  std::function<std::optional<std::string>(const std::string& path)> readPackaged;
};

std::string BigPicturePath(const PictureSource& source);

}  // namespace vajeh::notifications
