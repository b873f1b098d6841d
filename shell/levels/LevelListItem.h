#pragma once
// One level in an opened pack of the level list: its number, its question and
// whether it can be played yet.

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "framework/ui/UIComponentBase.h"
#include "levels/LevelData.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace vajeh {

class LevelListItem final : public engine::Clonable<LevelListItem, UIComponentBase> {
 public:
  engine::Handle<engine::Button> itemButton;
  engine::Handle<engine::Text> levelNumberText;
  engine::Handle<engine::Text> levelHintText;
  engine::Handle<engine::GameObject> playIcon;
  engine::Handle<engine::GameObject> lockedIcon;
  levels::LevelData* levelData = nullptr;
  engine::Signal<levels::LevelData&> OnLevelItemSelected;

  LevelListItem() = default;
  // A copy is a fresh item: nobody listens to it yet.
  LevelListItem(const LevelListItem& other);

  void Setup(levels::LevelData& level);
  void OnClicked();

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace vajeh
