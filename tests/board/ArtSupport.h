#pragma once
// Worlds that find the game's art, so that the board's builders resolve the art
// they name. The folders come from the test's environment (set by CTest).

#include <cstdlib>
#include <filesystem>

#include "engine/core/World.h"

namespace vajeh::testing {

inline engine::WorldOptions WithGameArt(engine::WorldOptions options) {
  for (const char* root : {"VAJEH_BINARY_DIR", "VAJEH_SOURCE_DIR"}) {
    if (const char* dir = std::getenv(root)) options.paths.assetRoots.push_back(std::filesystem::path(dir) / "assets");
  }
  return options;
}

}  // namespace vajeh::testing
