/*
 * Builds the pack list once and then shows, restarts or reports it. Initialize makes the pool of
 * level items and lends it to each pack item through a raw pointer as the list creates that item.
 * Show refreshes the list in place on a return and starts it over on a forward visit. ReportState
 * only reads, taking locks and marks from the icons as they stand.
 */
#include "shell/levels/LevelListScreen.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "progress/GameManager.h"
#include "shell/levels/LevelListItem.h"
#include "shell/levels/PackListItem.h"

namespace vajeh {

void LevelListScreen::Awake() { Initialize(); }

void LevelListScreen::Initialize() {
  // The handler doubles as the mark that the list is built. A failed check below leaves it empty,
  // so a later call tries again.
  if (expandableListHandler) return;
  auto* gm = GameManager::Of(world());
  auto* scroll = packListScrollRect.get();
  if (!gm || !scroll || !packListContainer || !packListItemTemplate || !levelListItemTemplate) {
    engine::Log::Error("[LevelListScreen] the level list is not configured");
    return;
  }
  engine::GameObject& poolContainer = ObjectPool::CreatePoolContainer(gameObject(), "pool_container");
  levelListItemPool = std::make_unique<ObjectPool>(levelListItemTemplate->gameObject(), 1, poolContainer);
  expandableListHandler = std::make_unique<ExpandableListHandler<levels::PackInfo>>(
      gm->packInfos, packListItemTemplate->gameObject(), *packListContainer, *scroll, expandAnimDuration);
  // Connected before Setup, so no pack item is made unheard. One without the pool would open with
  // no levels, as its FillLevelItems returns early.
  expandableListHandler->OnItemCreated.Connect([this](ExpandableListItemBase& item) {
    if (auto* pack = dynamic_cast<PackListItem*>(&item)) pack->levelListItemPool = levelListItemPool.get();
  });
  expandableListHandler->Setup();
}

void LevelListScreen::Show(bool back, bool immediate) {
  Screen::Show(back, immediate);
  // The screen itself is already showing here; an unconfigured list just leaves it empty.
  if (!expandableListHandler) return;
  if (back) {
    expandableListHandler->Refresh();
    return;
  }
  // On a forward visit the level items go back to the pool before the list starts over. A return
  // skips this, as the opened pack still holds its items.
  levelListItemPool->ReturnAllObjectsToPool();
  expandableListHandler->Reset();
}

// The centre of an object where a script presses it: canvas units, y down.
nlohmann::ordered_json LevelListScreen::ScriptPoint(const engine::GameObject& object) const {
  // World y runs upwards, so it is flipped: on a canvas 1280 high, a centre at 1000 is reported as
  // 280.
  const engine::Vec2 centre = object.rect().WorldBounds().center();
  return {centre.x, world().canvasSize().y - centre.y};
}

void LevelListScreen::ReportState(nlohmann::ordered_json& state) const {
  auto& out = state["levelList"] = nlohmann::ordered_json::object();
  const auto* list = expandableListHandler.get();
  // A list that was never built is reported as an empty object.
  if (!list) return;
  auto& rows = out["rows"] = nlohmann::ordered_json::array();
  for (int row = 0; row < list->RowCount(); ++row) {
    // A row that holds no item gives null here and is skipped. The entries can therefore be fewer
    // than "packs", and each carries its own row number.
    const auto* pack = dynamic_cast<const PackListItem*>(list->ItemOf(row));
    if (!pack) continue;
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const auto& active : pack->activeLevelListItems) {
      const LevelListItem* level = active.item.get();
      if (!level || !level->levelData) continue;
      // activeSelf gives the icon's own switch, whatever the state of the objects above it.
      const engine::GameObject* lock = level->lockedIcon.get();
      levels.push_back({{"number", level->levelData->LevelNumber()},
                        {"locked", lock && lock->activeSelf()},
                        {"at", ScriptPoint(level->gameObject())}});
    }
    const engine::GameObject* lock = pack->lockedIcon.get();
    const engine::GameObject* done = pack->completedIcon.get();
    // Where a press opens it, in the script's canvas units (y down): the pack's control.
    const engine::GameObject* control = pack->packButton ? &pack->packButton->gameObject() : &pack->gameObject();
    rows.push_back({{"row", row},
                    {"at", ScriptPoint(*control)},
                    {"locked", lock && lock->activeSelf()},
                    {"completed", done && done->activeSelf()},
                    {"expanded", pack->IsExpanded},
                    {"levels", levels}});
  }
  out["packs"] = list->RowCount();
  out["packItemsMade"] = list->listItemPool().objects().size();
  out["levelItemsMade"] = levelListItemPool ? levelListItemPool->objects().size() : 0;
  out["expandedRow"] = list->expandedItemIndex;
  out["expandingOrCollapsing"] = list->IsExpandingOrCollapsing;
  out["top"] = list->topItemIndex;
  out["bottom"] = list->bottomItemIndex;
  if (const auto* scroll = packListScrollRect.get()) {
    if (const engine::GameObject* content = scroll->content.get()) out["scroll"] = content->rect().anchoredPosition.y;
  }
}

}  // namespace vajeh
