/*
 * Turns the manifest's JSON into packs, couplets and the extra-words path. Packs are read first,
 * then numbered, and only then are couplets read, because a couplet is accepted by the level range
 * of its pack. A bad pack entry or path fails the whole load with the reason in error, while a bad
 * couplet is noted in problems and loading goes on.
 */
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
  // Normalising works on the text alone and folds inner ".." steps, so one that still climbs out
  // stands first: "levels/../../a" becomes "../a" and is refused, "levels/../a" becomes "a" and
  // passes. The empty test has to precede the look at the first element.
  fs::path relative = fs::path(value.get<std::string>()).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
  return contentDir / relative;
}

std::optional<PackInfo> ReadPack(const fs::path& contentDir, const json& entry, std::string& error) {
  // contains has to come before the lookup: operator[] on a const json object must not be given a
  // missing key.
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

// Sets level only on success. The pack has to be numbered already.
std::optional<Couplet> ReadCouplet(const json& entry, const PackInfo& pack, int& level) {
  if (!entry.is_object()) return std::nullopt;
  const auto number = entry.find("level");
  const auto lines = entry.find("lines");
  if (number == entry.end() || !number->is_number_integer() || lines == entry.end() || !lines->is_array() ||
      lines->size() != 2) {
    return std::nullopt;
  }
  // Compared in 64 bits before narrowing: cut to 32 bits first, 4294967297 would turn into 1 and
  // could pass as a level.
  const int64_t n = number->get<int64_t>();
  if (n < pack.FromLevelNumber || n > pack.ToLevelNumber) return std::nullopt;
  for (const json& line : *lines) {
    if (!line.is_string() || line.get<std::string>().empty()) return std::nullopt;
  }
  level = static_cast<int>(n);
  return Couplet{engine::Utf8ToUtf16((*lines)[0].get<std::string>()),
                 engine::Utf8ToUtf16((*lines)[1].get<std::string>())};
}

// The pack's couplets, each of one of its own levels with two half-lines of text.
void ReadCouplets(const json& entry, const PackInfo& pack, int packIndex, ContentManifest& content) {
  const auto list = entry.find("couplets");
  if (list == entry.end()) return;
  const std::string where = "pack " + std::to_string(packIndex + 1) + ": ";
  if (!list->is_array()) {
    content.problems.push_back(where + "\"couplets\" is not a list");
    return;
  }
  for (const json& item : *list) {
    int level = 0;
    if (std::optional<Couplet> couplet = ReadCouplet(item, pack, level)) {
      // A later couplet for the same level replaces the earlier one.
      content.couplets[level] = std::move(*couplet);
    } else {
      content.problems.push_back(where + "the couplet " + item.dump() +
                                 " is not {\"level\": a level of the pack, \"lines\": two texts}; left out");
    }
  }
}

}  // namespace

std::optional<ContentManifest> LoadContentManifest(const fs::path& contentDir, std::string& error) {
  const fs::path file = contentDir / kManifestFile;
  std::optional<std::string> text = engine::ReadFile(file, kMaxContentFileBytes);
  if (!text) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  // With exceptions turned off, bad JSON comes back as a discarded value, which is tested next.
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
  for (size_t i = 0; i < content.packs.size(); ++i) {
    // Index i fits both lists, since each manifest entry has either added one pack or ended the
    // load.
    ReadCouplets(manifest["packs"][i], content.packs[i], static_cast<int>(i), content);
  }
  // The key may be absent, but once present, even as null, it has to hold a usable path.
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
