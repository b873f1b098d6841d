#pragma once
// One pack in the level list: its name, its range of level numbers, a lock or a
// completed mark, and, when opened, an item for each of its levels taken from
// the screen's pool.

#include <vector>

#include "engine/core/Handle.h"
#include "framework/ui/ExpandableList.h"
#include "levels/PackInfo.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace vajeh {

class LevelListItem;
class ObjectPool;

class PackListItem final : public engine::Clonable<PackListItem, ExpandableListItem<levels::PackInfo>> {
 public:
  struct ActiveLevel {
    engine::Handle<LevelListItem> item;
    int connection = 0;  // its selection, heard until it goes back to the pool
  };

  engine::Handle<engine::Button> packButton;  // the pack's control: OnItemClicked
  engine::Handle<engine::Text> packNameText;
  engine::Handle<engine::Text> levelRangeText;
  engine::Handle<engine::GameObject> lockedIcon;
  engine::Handle<engine::GameObject> completedIcon;
  engine::Handle<engine::GameObject> levelListContent;
  levels::PackInfo* packInfo = nullptr;
  ObjectPool* levelListItemPool = nullptr;
  std::vector<ActiveLevel> activeLevelListItems;

  PackListItem() = default;
  PackListItem(const PackListItem& other);

  void Initialize(levels::PackInfo& dataObject) override;
  void Setup(levels::PackInfo& dataObject, bool isExpanded) override;
  void OnItemClicked();
  void OnLevelItemSelected(levels::LevelData& levelData);
  void Collapsed() override;
  void Removed() override;

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void FillLevelItems();
  void ReturnLevelItems();
};

// "{1} - {0}" with the pack's first and last level numbers, in Arabic-Indic digits.
std::u16string LevelRangeCaption(const levels::PackInfo& pack);

}  // namespace vajeh
