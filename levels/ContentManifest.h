#pragma once
// The built content folder the game reads (--content DIR, by default
// <exe>/../content), made by `vajeh-tools build-content`:
//
//   packs.json          the packs in play order: {"format": 1, "packs": [{"name",
//                       "displayName", "source", "levelFiles": [...]}], "extraWordsFile"}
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

namespace vajeh::levels {

inline constexpr const char* kManifestFile = "packs.json";
inline constexpr int kManifestFormat = 1;

struct ContentManifest {
  std::vector<PackInfo> packs;  // numbered
  std::optional<std::filesystem::path> extraWordsFile;  // joined onto the content folder
};

// Nullopt, with the reason in `error`, when the manifest is missing or malformed.
std::optional<ContentManifest> LoadContentManifest(const std::filesystem::path& contentDir, std::string& error);

}  // namespace vajeh::levels
