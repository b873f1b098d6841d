#include "board/complete/PoetPopup.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "progress/GameManager.h"
#include "framework/ui/PopupManager.h"

namespace vajeh {

namespace {
std::optional<int> DecimalLevel(const std::string& name) {
  int value = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (error != std::errc() || end != name.data() + name.size() || name.empty()) return std::nullopt;
  return value;
}
}  // namespace

// Items of an earlier showing go first, so the list shows every poet once.
void PoetPopup::ClearItems() {
  for (auto& item : items_) {
    if (engine::GameObject* o = item.get()) world().Destroy(o);
  }
  items_.clear();
}

void PoetPopup::ShowPoets(int /*id*/) {
  if (auto* popups = PopupManager::Of(world())) popups->Show("poet");
  ClearItems();
  engine::GameObject* container = poetContainer.get();
  if (!container) {
    engine::Log::Error("[PoetPopup] no poet container");
    return;
  }
  const auto* gm = GameManager::Of(world());
  for (const levels::TextAsset& asset : poet.Poets) {
    auto level = DecimalLevel(asset.name());
    if (!level) {
      engine::Log::Error("[PoetPopup] the poet \"" + asset.name() + "\" is not named by a level number");
      continue;
    }
    bool unlocked = gm && std::ranges::find(gm->progress.CompletedLevels, *level) != gm->progress.CompletedLevels.end();
    engine::GameObject* source = unlocked ? poetTemplate.get() : EmptypoetTemplate.get();
    if (!source) continue;
    engine::GameObject& item = world().Instantiate(*source, container);
    item.SetActive(true);
    items_.emplace_back(&item);
  }
}

}  // namespace vajeh
