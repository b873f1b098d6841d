/*
 * Loads the save as a JSON object and writes it back as text. Reading tries the main file, then
 * the backup, and turns to the stored setting only when neither file exists. A file that cannot be
 * used is renamed, not deleted, so its contents stay available.
 */
#include "progress/save/SaveFile.h"

#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace vajeh {

namespace fs = std::filesystem;

SavePaths SavePaths::In(const fs::path& dataDir) {
  return {dataDir / "save.json", dataDir / "save.json.bak"};
}

std::optional<nlohmann::ordered_json> ParseSaveText(std::string_view text) {
  // The parser refuses invalid UTF-8 and bad nesting without throwing.
  auto parsed = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
  // Valid JSON with another root, such as a list, is refused as well, so callers can rely on
  // getting an object.
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  return parsed;
}

namespace {

std::string Stamp(const engine::Clock& clock) {
  std::string s = engine::FormatIso8601(clock.UtcNow());
  // Colons are not allowed in Windows file names. A time of 03:04:05 becomes 030405.
  std::erase_if(s, [](char c) { return c == ':' || c == '-' || c == '.'; });
  return s;
}

// The new name stays in the same folder. If the rename fails, the error is logged, nothing is
// thrown and loading goes on.
void MoveAside(const fs::path& bad, const engine::Clock& clock) {
  fs::path aside = bad;
  aside += ".broken-" + Stamp(clock);
  std::error_code ec;
  fs::rename(bad, aside, ec);
  if (ec) {
    engine::Log::Error("[SaveManager] could not move the unreadable " + bad.string() + " aside: " + ec.message());
  } else {
    engine::Log::Error("[SaveManager] " + bad.filename().string() + " could not be read; kept as " +
                       aside.filename().string());
  }
}

// nullopt: no such file. An unreadable file is moved aside and also gives nullopt.
std::optional<nlohmann::ordered_json> ReadFileSave(const fs::path& path, const engine::Clock& clock, bool& existed) {
  std::error_code ec;
  // With an error code, exists returns false on failure instead of throwing, so a path that cannot
  // be checked counts as absent.
  existed = fs::exists(path, ec);
  if (!existed) return std::nullopt;
  auto text = engine::ReadFile(path);
  if (text) {
    if (auto parsed = ParseSaveText(*text)) return parsed;
  }
  MoveAside(path, clock);
  return std::nullopt;
}

// A write cut short by a crash leaves its temporary file behind.
void RemoveStaleTemporaries(const SavePaths& paths) {
  std::error_code ec;
  // For save.json the prefix is ".save.json.". Its leading dot keeps the save, the backup and the
  // files set aside from matching.
  std::string prefix = "." + paths.file.filename().string() + ".";
  std::string backupStaging = paths.backup.filename().string() + ".tmp";
  // If the folder cannot be opened, the error code makes this an end iterator and the loop does
  // nothing.
  for (const auto& entry : fs::directory_iterator(paths.file.parent_path(), ec)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0 || name == backupStaging) fs::remove(entry.path(), ec);
  }
}

}  // namespace

std::optional<nlohmann::ordered_json> ReadSave(const SavePaths& paths, const engine::Settings& settings,
                                       const engine::Clock& clock) {
  RemoveStaleTemporaries(paths);
  bool mainExisted = false, backupExisted = false;
  if (auto save = ReadFileSave(paths.file, clock, mainExisted)) return save;
  if (auto save = ReadFileSave(paths.backup, clock, backupExisted)) {
    // A backup used because the main file is merely absent gives no warning.
    if (mainExisted) engine::Log::Warning("[SaveManager] using the backup save");
    return save;
  }
  // Once either file existed, the older setting is not consulted, so outdated progress cannot
  // replace a damaged save.
  if (mainExisted || backupExisted) {
    engine::Log::Error("[SaveManager] no readable save; starting as a new player");
    return std::nullopt;
  }
  // Earlier versions kept the save text in a stored setting.
  std::string older = settings.GetString("saveFile");
  // Text without a brace cannot hold an object, so it counts as no save and is not logged as an
  // error.
  if (older.find('{') == std::string::npos) return std::nullopt;
  auto parsed = ParseSaveText(older);
  if (!parsed) engine::Log::Error("[SaveManager] the stored setting saveFile could not be read");
  return parsed;
}

std::optional<std::string> WriteSave(const SavePaths& paths, const std::string& text) {
  return engine::WriteFileAtomic(paths.file, text, paths.backup);
}

}  // namespace vajeh
