#pragma once
// Worlds that find the game's art, so that the board's builders resolve the art
// they name.

#include "engine/core/World.h"
#include "tests/support/TestPaths.h"

namespace vajeh::testing {

inline engine::WorldOptions WithGameArt(engine::WorldOptions options) {
  options.paths.assetRoots.push_back(engine::testing::SourceDir() / "assets");
  return options;
}

}  // namespace vajeh::testing
