#pragma once
// Whether a level can be played at all. The game skips a level that cannot,
// and check-content reports it.

#include <optional>
#include <string>

#include "levels/LevelData.h"

namespace vajeh::levels {

// Nullopt for a playable level; otherwise why not: its file cannot be read or is
// malformed, it has no words, or board generation refuses its words at the size
// a level starts with.
std::optional<std::string> UnplayableReason(LevelData& level);

}  // namespace vajeh::levels
