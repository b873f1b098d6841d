#pragma once
// Reading and writing "save.json" without ever losing the player's data.
//
// Writing goes to a temporary file that is flushed and renamed over the save; the
// save it replaces stays as "save.json.bak". Reading takes "save.json", else the
// backup, else the older stored setting "saveFile". A file that does not parse
// (or is not a JSON object) is moved aside under a dated name before anything
// else is tried, so it is never overwritten.

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Clock;
class Settings;
}  // namespace engine

namespace vajeh {

struct SavePaths {
  std::filesystem::path file;    // .../save.json
  std::filesystem::path backup;  // .../save.json.bak
  static SavePaths In(const std::filesystem::path& dataDir);
};

// Parses save text: the top level must be a JSON object of valid UTF-8.
std::optional<nlohmann::ordered_json> ParseSaveText(std::string_view text);

// The saved state, or nothing for a new player. Logs what it had to recover from.
std::optional<nlohmann::ordered_json> ReadSave(const SavePaths& paths, const engine::Settings& settings,
                                       const engine::Clock& clock);

// Writes the text; the error when the write failed (the old save is then untouched).
std::optional<std::string> WriteSave(const SavePaths& paths, const std::string& text);

}  // namespace vajeh
