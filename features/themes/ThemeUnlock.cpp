#include "features/themes/ThemeUnlock.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/themes/ThemeManager.h"
#include "framework/ui/PopupManager.h"
#include "progress/GameManager.h"

namespace vajeh::themes {

ThemeTap ScrollListTap(bool locked, int coins) {
  if (!locked) return {};
  if (coins > kScrollListPrice) return {ThemeTap::Action::Unlock, kScrollListPrice, ""};
  return {ThemeTap::Action::ShowPopup, 0, "not_enough_coins"};
}

ThemeTap BuyButtonTap(bool locked, int coins) {
  if (!locked) return {};
  if (coins >= kBuyButtonPrice) return {ThemeTap::Action::Unlock, kBuyButtonPrice, ""};
  return {ThemeTap::Action::ShowPopup, 0, "store"};
}

bool CarryOut(const ThemeTap& tap, int themeIndex, ThemeManager& keeper, GameManager* gm, PopupManager* popups) {
  if (themeIndex < 0 || themeIndex >= static_cast<int>(keeper.themes.size())) {
    engine::Log::Error("[ThemeListItem] there is no theme with index " + std::to_string(themeIndex));
    return false;
  }
  const Theme& theme = keeper.themes[static_cast<size_t>(themeIndex)];
  switch (tap.action) {
    case ThemeTap::Action::Activate: keeper.SetActiveTheme(themeIndex); break;
    case ThemeTap::Action::Unlock:
      if (!gm) {
        engine::Log::Error("[ThemeListItem] no game manager takes the coins for " + theme.name);
        return true;
      }
      keeper.UnlockThemeNow(theme);
      gm->AddCoins(-tap.charge);
      break;
    case ThemeTap::Action::ShowPopup:
      if (popups) popups->Show(tap.popup);
      break;
  }
  return true;
}

void BuyWithCoins(engine::World& world, int themeIndex) {
  auto* keeper = ThemeManager::Of(world);
  if (!keeper) return;
  GameManager* gm = GameManager::Of(world);
  const ThemeTap tap = BuyButtonTap(keeper->IsThemeLocked(themeIndex), gm ? gm->progress.NumCoins : 0);
  CarryOut(tap, themeIndex, *keeper, gm, PopupManager::Of(world));
}

}  // namespace vajeh::themes
