#pragma once
// The game's two scenes, "Loading" (first in the build) and the game scene, and
// what they are configured with.

#include <string>

namespace engine {
class World;
}

namespace vajeh {

struct SceneSetup {
  bool developmentBuild = false;
};

// Registers the scenes in build order; the caller loads scene 0.
void RegisterScenes(engine::World& world, const SceneSetup& setup);

inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kGameScene = "Game";

}  // namespace vajeh
