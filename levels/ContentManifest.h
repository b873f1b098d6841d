#pragma once
// The built content folder the game reads (--content DIR, by default
// <exe>/../content), made by `vajeh-tools build-content`:
//
//   packs.json          the packs in play order: {"format": 1, "packs": [{"name",
//                       "displayName", "source", "levelFiles": [...], "couplets": [{"level",
//                       "lines": [first, second]}]}], "extraWordsFile"}
//   levels/NNNN.txt     one level file per level, NNNN its level number
//   extra-words.idx     the extra words as the game maps them (levels/WordIndex.h)
//   extra-words.txt     the same words, one per line, for people to read
//
// Paths in packs.json are relative to the content folder; the paths loaded from it
// (the level files and extraWordsFile below) are already joined onto the content
// folder, so use them as they are.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "levels/PackInfo.h"
#include "levels/VerseCouplet.h"

namespace vajeh::levels {

inline constexpr const char* kManifestFile = "packs.json";
inline constexpr int kManifestFormat = 1;

struct ContentManifest {
  std::vector<PackInfo> packs;                          // numbered
  std::optional<std::filesystem::path> extraWordsFile;  // joined onto the content folder
  // The verse levels' couplets (optional: a level without one shows its answer alone).
  CoupletMap couplets;
  // Couplet entries that could not be used and were left out, one line each.
  std::vector<std::string> problems;
};

// Nullopt, with the reason in `error`, when the manifest is missing or malformed.
// A couplet entry that cannot be used costs only that couplet (see `problems`).
std::optional<ContentManifest> LoadContentManifest(const std::filesystem::path& contentDir, std::string& error);

}  // namespace vajeh::levels
