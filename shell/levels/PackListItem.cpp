/*
 * Shows a pack as a row and borrows level items from the screen's pool to fill it. A click on a
 * closed pack fills it again, measures the content and expands to that height; Collapsed and
 * Removed give the items back. Each borrowed item is kept with its connection, so its selection is
 * heard only while this pack holds it.
 */
#include "shell/levels/PackListItem.h"

#include "ads/InterstitialAds.h"
#include "engine/core/World.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/ObjectPool.h"
#include "progress/GameManager.h"
#include "shell/levels/LevelListItem.h"

namespace vajeh {

namespace {

// Changes only a to z; digits, accented letters and Arabic script pass through as they are.
std::u16string UpperCase(std::u16string text) {
  for (char16_t& c : text) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return text;
}

}  // namespace

// The last number is written first, so levels 1 to 20 enter the shaping as "20 - 1".
std::u16string LevelRangeCaption(const levels::PackInfo& pack) {
  return engine::ShapeRtl(engine::DecimalText(pack.ToLevelNumber) + u" - " + engine::DecimalText(pack.FromLevelNumber));
}

// The pack, the pool and the active items are left out on purpose: a copy that shared the active
// items would hand them back to the pool a second time.
PackListItem::PackListItem(const PackListItem& other)
    : Clonable(other),
      packButton(other.packButton),
      packNameText(other.packNameText),
      levelRangeText(other.levelRangeText),
      lockedIcon(other.lockedIcon),
      completedIcon(other.completedIcon),
      levelListContent(other.levelListContent) {}

void PackListItem::RemapReferences(const engine::CloneMap& map) {
  map.Remap(packButton);
  map.Remap(packNameText);
  map.Remap(levelRangeText);
  map.Remap(lockedIcon);
  map.Remap(completedIcon);
  map.Remap(levelListContent);
}

void PackListItem::Awake() {
  if (auto* button = packButton.get()) button->onClick.Connect([this] { OnItemClicked(); });
}

void PackListItem::Initialize(levels::PackInfo&) { activeLevelListItems.clear(); }

void PackListItem::Setup(levels::PackInfo& pack, bool) {
  packInfo = &pack;
  if (auto* t = packNameText.get()) t->text = UpperCase(pack.displayName);
  if (auto* t = levelRangeText.get()) t->text = LevelRangeCaption(pack);
  auto* gm = GameManager::Of(world());
  // The first level decides the lock and the last one the completed mark: a pack of levels 21 to
  // 40 is completed once LastCompletedLevel is 40, not at 39.
  if (auto* o = lockedIcon.get()) o->SetActive(gm && gm->IsLevelLocked(pack.FromLevelNumber));
  if (auto* o = completedIcon.get()) o->SetActive(gm && pack.ToLevelNumber <= gm->progress.LastCompletedLevel);
  FillLevelItems();
}

void PackListItem::FillLevelItems() {
  // Items from an earlier fill go back first, so filling twice, in Setup and again on a click,
  // doesn't double the levels.
  ReturnLevelItems();
  engine::GameObject* content = levelListContent.get();
  if (!packInfo || !levelListItemPool || !content) return;
  for (levels::LevelData& level : packInfo->LevelDatas) {
    auto* item = levelListItemPool->GetObject(*content).GetComponent<LevelListItem>();
    if (!item) continue;
    item->Setup(level);
    int connection = item->OnLevelItemSelected.Connect([this](levels::LevelData& l) { OnLevelItemSelected(l); });
    activeLevelListItems.push_back({item, connection});
  }
}

// An item heard after it went back would start a level of this pack from another one.
void PackListItem::ReturnLevelItems() {
  for (ActiveLevel& active : activeLevelListItems) {
    LevelListItem* item = active.item.get();
    if (!item) continue;
    item->OnLevelItemSelected.Disconnect(active.connection);
    if (levelListItemPool) levelListItemPool->ReturnObjectToPool(item->gameObject());
  }
  activeLevelListItems.clear();
}

void PackListItem::OnItemClicked() {
  // A click during the animation is dropped, so a pack that is still moving isn't refilled or
  // expanded again.
  if (!expandableListHandler || expandableListHandler->IsExpandingOrCollapsing) return;
  if (IsExpanded) {
    Collapse();
    return;
  }
  FillLevelItems();
  engine::GameObject* content = levelListContent.get();
  if (!content) return;
  // The items were only just added, so the layout has to be rebuilt before the height is read;
  // otherwise the pack could expand to an outdated size.
  world().layout().Rebuild(*content);
  Expand(content->rect().size().y);
}

void PackListItem::OnLevelItemSelected(levels::LevelData& levelData) {
  AskForInterstitial(world());
  if (auto* gm = GameManager::Of(world()); gm && packInfo) gm->StartLevel(*packInfo, levelData);
}

void PackListItem::Collapsed() { ReturnLevelItems(); }
void PackListItem::Removed() { ReturnLevelItems(); }

}  // namespace vajeh
