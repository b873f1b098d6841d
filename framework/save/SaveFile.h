#pragma once
// Reading and writing "save.json" without ever losing the player's data.
//
// Writing goes to a temporary file that is flushed and renamed over the save; the
// save it replaces stays as "save.json.bak". Reading takes "save.json", else the
// backup, else the older stored setting "saveFile". A file that cannot be used (not
// a regular file, larger than any real save, not valid JSON, nested deeper than a
// save ever is, not a JSON object) is moved aside under a dated name before
// anything else is tried, so it is never overwritten.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"

namespace engine {
class Clock;
class Settings;
}  // namespace engine

namespace vajeh {

// A real save is a few kilobytes and nests about seven levels deep.
inline constexpr size_t kMaxSaveBytes = size_t{4} << 20;
inline constexpr int kMaxSaveDepth = 32;

struct SavePaths {
  std::filesystem::path file;    // .../save.json
  std::filesystem::path backup;  // .../save.json.bak
  static SavePaths In(const std::filesystem::path& dataDir);
};

// A save as it was read: the parsed top level and the exact text it came from.
struct ReadResult {
  nlohmann::ordered_json root;
  std::string text;
};

// Parses save text: the top level must be a JSON object of valid UTF-8.
std::optional<nlohmann::ordered_json> ParseSaveText(std::string_view text);

// The saved state, or nothing for a new player. Logs what it had to recover from.
// With `mayChangeFiles` false (another copy owns the folder) nothing is moved or removed.
std::optional<ReadResult> ReadSave(const SavePaths& paths, const engine::Settings& settings, const engine::Clock& clock,
                                   bool mayChangeFiles = true);

// Writes the text; the error when the write failed (the old save is then untouched).
// Without `rotateBackup` the backup is left as it is.
std::optional<std::string> WriteSave(const SavePaths& paths, const std::string& text, bool rotateBackup = true);

// Keeps `text` beside the save under a dated name of its own.
engine::KeptFile KeepReadCopy(const SavePaths& paths, const std::string& text, const engine::Clock& clock);

}  // namespace vajeh
