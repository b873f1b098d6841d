#include "scenes/SceneSetup.h"

#include <memory>

#include "engine/core/World.h"
#include "scenes/Scenes.h"

namespace vajeh {

void RegisterScenes(engine::World& world, const SceneSetup& setup) {
  auto content = std::make_shared<GameContent>();
  world.scenes().Register(
      {kLoadingScene, [content, setup](engine::World& w) { BuildLoadingScene(w, *content, setup); }, {}});
  // Loading the game scene reads the content first, a step of its own.
  world.scenes().Register({kGameScene,
                           [content, setup](engine::World& w) { BuildGameScene(w, *content, setup); },
                           {[content, &world] { content->Load(world); }}});
}

}  // namespace vajeh
