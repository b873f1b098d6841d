#pragma once
// The screen that lists the packs and, inside the opened pack, its levels with
// their number, question and lock. The list is built once and kept for the
// whole scene; coming back to it from a later screen keeps the opened pack.
//
// Reports "levelList" to scripted runs: the rows that hold an item, the pack
// items and level items made so far, the opened row and whether it moves.

#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/StateReporter.h"
#include "framework/ui/ExpandableList.h"
#include "framework/ui/ObjectPool.h"
#include "framework/ui/Screen.h"
#include "levels/PackInfo.h"

namespace engine {
class ScrollRect;
}

namespace vajeh {

class PackListItem;
class LevelListItem;

class LevelListScreen final : public Screen, public engine::IStateReporter {
 public:
  engine::Handle<engine::ScrollRect> packListScrollRect;
  engine::Handle<engine::GameObject> packListContainer;
  engine::Handle<PackListItem> packListItemTemplate;
  engine::Handle<LevelListItem> levelListItemTemplate;
  float expandAnimDuration = 0.3f;
  std::unique_ptr<ExpandableListHandler<levels::PackInfo>> expandableListHandler;
  std::unique_ptr<ObjectPool> levelListItemPool;

  void Initialize();
  void Show(bool back, bool immediate) override;

  void Awake() override;
  void ReportState(nlohmann::ordered_json& state) const override;

 private:
  nlohmann::ordered_json ScriptPoint(const engine::GameObject& object) const;
};

}  // namespace vajeh
