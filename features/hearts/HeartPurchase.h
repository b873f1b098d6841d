#pragma once
// Buying a heart for coins. The hearts own the purchase; the coins are spent
// through the game manager like every other payment, with its price `Heartcost`.

namespace vajeh {

class GameManager;

// Whether the coins pay for one heart.
bool CanBuyheart(const GameManager& gm);
// Buys one heart when the coins pay for it: the price is taken, the heart added
// and the sound "hint_used" played.
void AddHeart(GameManager& gm);

}  // namespace vajeh
