/*
 * Fills a row from a level and passes clicks on it to whoever listens. Awake ties the button once
 * while Setup may run again for another level, so a reused row answers for the level set last.
 */
#include "shell/levels/LevelListItem.h"

#include "engine/core/World.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "levels/LevelTypes.h"
#include "progress/GameManager.h"

namespace vajeh {

// The handles still point at the template's objects until RemapReferences moves them to the
// copy's. levelData stays null, so a click before Setup does nothing.
LevelListItem::LevelListItem(const LevelListItem& other)
    : Clonable(other),
      itemButton(other.itemButton),
      levelNumberText(other.levelNumberText),
      levelHintText(other.levelHintText),
      playIcon(other.playIcon),
      lockedIcon(other.lockedIcon) {}

void LevelListItem::RemapReferences(const engine::CloneMap& map) {
  map.Remap(itemButton);
  map.Remap(levelNumberText);
  map.Remap(levelHintText);
  map.Remap(playIcon);
  map.Remap(lockedIcon);
}

void LevelListItem::Awake() {
  if (auto* button = itemButton.get()) button->onClick.Connect([this] { OnClicked(); });
}

void LevelListItem::Setup(levels::LevelData& level) {
  levelData = &level;
  const int number = level.LevelNumber();
  if (auto* t = levelNumberText.get()) t->text = levels::LevelNumberCaption(number);
  // A phrase level's hint is its answer: the list withholds it as the level start does.
  if (auto* t = levelHintText.get()) t->text = levels::HintForDisplay(number, level.LevelType(), level.Hint());
  auto* gm = GameManager::Of(world());
  // Without a GameManager no level counts as locked. The button, both icons and the hint all
  // follow this one value, so they can't disagree.
  const bool locked = gm && gm->IsLevelLocked(number);
  if (auto* button = itemButton.get()) button->interactable = !locked;
  if (auto* o = playIcon.get()) o->SetActive(!locked);
  if (auto* t = levelHintText.get()) t->gameObject().SetActive(!locked);
  if (auto* o = lockedIcon.get()) o->SetActive(locked);
}

void LevelListItem::OnClicked() {
  if (levelData) OnLevelItemSelected(*levelData);
}

}  // namespace vajeh
