#include "levels/ContentManifest.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Utf.h"

namespace vajeh::levels {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A path inside the content folder; nullopt for absolute paths and ones that climb out.
std::optional<fs::path> InsideContent(const fs::path& contentDir, const json& value) {
  if (!value.is_string()) return std::nullopt;
  fs::path relative = fs::path(value.get<std::string>()).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
  return contentDir / relative;
}

std::optional<PackInfo> ReadPack(const fs::path& contentDir, const json& entry, std::string& error) {
  if (!entry.is_object() || !entry.contains("levelFiles") || !entry["levelFiles"].is_array()) {
    error = "a pack has no \"levelFiles\" list";
    return std::nullopt;
  }
  PackInfo pack;
  if (const auto name = entry.find("displayName"); name != entry.end() && name->is_string()) {
    pack.displayName = engine::Utf8ToUtf16(name->get<std::string>());
  }
  for (const json& file : entry["levelFiles"]) {
    std::optional<fs::path> path = InsideContent(contentDir, file);
    if (!path) {
      error = "level file " + file.dump() + " is not a path inside the content folder";
      return std::nullopt;
    }
    pack.levelFiles.push_back(TextAsset::FromFile(*path, kMaxLevelFileBytes));
  }
  return pack;
}

}  // namespace

std::optional<ContentManifest> LoadContentManifest(const fs::path& contentDir, std::string& error) {
  const fs::path file = contentDir / kManifestFile;
  std::optional<std::string> text = engine::ReadFile(file, kMaxContentFileBytes);
  if (!text) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  json manifest = json::parse(*text, nullptr, false);
  if (manifest.is_discarded() || !manifest.is_object() || !manifest.contains("packs") ||
      !manifest["packs"].is_array()) {
    error = file.string() + " is not a pack manifest";
    return std::nullopt;
  }
  ContentManifest content;
  for (const json& entry : manifest["packs"]) {
    std::optional<PackInfo> pack = ReadPack(contentDir, entry, error);
    if (!pack) {
      error = file.string() + ": " + error;
      return std::nullopt;
    }
    content.packs.push_back(std::move(*pack));
  }
  NumberLevels(content.packs);
  if (manifest.contains("extraWordsFile")) {
    content.extraWordsFile = InsideContent(contentDir, manifest["extraWordsFile"]);
    if (!content.extraWordsFile) {
      error = file.string() + ": \"extraWordsFile\" is not a path inside the content folder";
      return std::nullopt;
    }
  }
  return content;
}

}  // namespace vajeh::levels
