#pragma once
// What the scenes read from the content folder: the game's configuration and the
// packs of the content manifest. Read once and shared by both scenes.

#include <memory>
#include <optional>
#include <string>

#include "levels/ContentManifest.h"
#include "progress/GameConfig.h"

namespace engine {
class World;
}

namespace vajeh {

struct GameContent {
  std::optional<GameConfig> config;
  std::optional<levels::ContentManifest> manifest;
  std::string error;  // why something could not be read

  // Reads what is missing; logs what fails. Later calls do nothing more.
  void Load(engine::World& world);
  bool ok() const { return config && manifest; }
};

}  // namespace vajeh
