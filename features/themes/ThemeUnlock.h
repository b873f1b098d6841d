#pragma once
// What a tap on a theme does: activate it, unlock it for coins, or say why not.
// The theme scroll list unlocks a locked theme for 300 coins when the player has
// more than that; the buy button of a list item unlocks it for 1000. Coins are
// charged only while the theme is locked, so a second tap charges nothing.

#include <string>

namespace engine {
class World;
}

namespace vajeh {

class GameManager;
class PopupManager;
class ThemeManager;

namespace themes {

inline constexpr int kScrollListPrice = 300;
inline constexpr int kBuyButtonPrice = 1000;

struct ThemeTap {
  enum class Action { Activate, Unlock, ShowPopup };
  Action action = Action::Activate;
  int charge = 0;     // coins taken when unlocking
  std::string popup;  // shown instead when the coins do not reach

  bool operator==(const ThemeTap&) const = default;
};

// A tap on a theme in the scroll list.
ThemeTap ScrollListTap(bool locked, int coins);
// The buy button of a list item.
ThemeTap BuyButtonTap(bool locked, int coins);

// Carries the tap out on theme `themeIndex`: unlocks and activates it and takes
// the charge, activates it, or shows the popup. False when the index names no theme.
bool CarryOut(const ThemeTap& tap, int themeIndex, ThemeManager& keeper, GameManager* gm, PopupManager* popups);

// The buy button's purchase of theme `themeIndex` in `world`: unlock it for
// kBuyButtonPrice coins while it is locked, else open the store; an unlocked
// theme is just activated.
void BuyWithCoins(engine::World& world, int themeIndex);

}  // namespace themes
}  // namespace vajeh
