/*
 * Turns a payout into coroutines that fly pooled coins to the counter and raise the number shown
 * there. AnimateCoins derives the coin count from the difference and starts the FlyCoin routines,
 * which burst a coin outwards, wait for that to end, send it to the marker and finish in
 * CountCoinIn. The shown number is a running amount kept apart from the real balance in
 * GameManager. Awake has to run first, because without its pool no coin flies.
 */
#include "progress/ui/CoinAnimationManager.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/UIAnimation.h"
#include "progress/GameManager.h"

namespace vajeh {

using engine::Vec2;

void CoinAnimationManager::Awake() {
  if (coinTemplate) {
    engine::GameObject& container = ObjectPool::CreatePoolContainer(gameObject(), "pool_container");
    coinPool_ = std::make_unique<ObjectPool>(*coinTemplate, 1, container, ObjectPool::Behaviour::Deactivate);
  }
}

void CoinAnimationManager::SetCoinsText(int coins) {
  if (auto* t = coinsText.get()) t->text = engine::PersianNumber(coins);
}

// The centre is converted to the container's space, while the size stays the rectangle's own.
// Without a container, or when WorldToLocal fails, the centre remains in world coordinates.
CoinAnimationManager::Placement CoinAnimationManager::InContainer(const engine::RectTransform& rect) const {
  Placement p{rect.WorldBounds().center(), rect.size()};
  if (const auto* container = animationContainer.get()) {
    Vec2 local;
    if (container->rect().WorldToLocal(p.centre, local)) p.centre = local;
  }
  return p;
}

void CoinAnimationManager::AnimateCoins(int fromCoinAmount, int toCoinAmount, const engine::RectTransform& fromRect,
                                        float explodeForce, float startDelay) {
  if (numCoinsAnimating_ == 0) animCoinsAmount_ = fromCoinAmount;
  // Keeps the divisor positive when amountPerCoin is set to zero or less.
  int per = std::max(1, amountPerCoin);
  int difference = toCoinAmount - fromCoinAmount;
  // Rounds a positive difference up: 25 at 10 per coin gives 2 + 1 = 3.
  int n = difference / per + (difference % per > 0 ? 1 : 0);
  numCoinsAnimating_ += n;
  // Measured before the routines start; they hold a copy, so the source may move or vanish during
  // the delay.
  Placement from = InContainer(fromRect);
  if (n >= 1) {
    for (int i = 0; i < 2 * n; ++i) StartRoutine(FlyCoin(from, explodeForce, startDelay));
  }
  StartRoutine(PlayAfter("coins-awarded", startDelay));
}

void CoinAnimationManager::AnimateExtraWordsCoins(int fromCoinAmount, int toCoinAmount) {
  if (auto* marker = extraWordsMarker.get()) {
    AnimateCoins(fromCoinAmount, toCoinAmount, marker->rect(), 0, delayBeforeExtraWordsCoins);
  }
}

void CoinAnimationManager::AnimateGiftedCoins(int fromCoinAmount, int toCoinAmount) {
  if (auto* marker = GiftCoinMaker.get()) {
    AnimateCoins(fromCoinAmount, toCoinAmount, marker->rect(), 0, delayBeforeExtraWordsCoins);
  }
}

// The bare pointer is kept across the wait, so pass a literal or other text that outlives the
// delay.
engine::Routine CoinAnimationManager::PlayAfter(const char* soundId, float delay) {
  if (delay > 0) co_await engine::WaitSeconds(delay);
  if (auto* sounds = SoundManager::Of(world())) sounds->Play(soundId);
}

engine::Routine CoinAnimationManager::FlyCoin(Placement from, float explodeForce, float startDelay) {
  if (startDelay > 0) co_await engine::WaitSeconds(startDelay);
  engine::GameObject* container = animationContainer.get();
  if (!coinPool_ || !container) co_return;
  engine::Random& random = world().random();
  engine::GameObject& coin = coinPool_->GetObject(*container);
  UIAnimation::DestroyAllAnimations(coin);
  engine::RectTransform& rt = coin.rect();
  rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
  rt.anchoredPosition = from.centre;
  rt.sizeDelta = from.size;

  Vec2 direction{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
  float length = direction.Length();
  // A draw of (0.3, -0.4) has length 0.5 and becomes (0.6, -0.8); a near-zero draw becomes the
  // zero vector instead of being divided by almost nothing.
  direction = length > 0.00001f ? direction / length : Vec2{};
  Vec2 burst = from.centre + direction * (explodeForce + random.Range(0.0f, explodeForceOffset));
  auto& bx = UIAnimation::PositionX(coin, burst.x, explodeAnimationDuration + random.Range(-0.05f, 0.05f));
  bx.style = UIAnimation::Style::EaseOut;
  bx.Play();
  auto& by = UIAnimation::PositionY(coin, burst.y, explodeAnimationDuration + random.Range(-0.05f, 0.05f));
  by.style = UIAnimation::Style::EaseOut;
  // The animation may outlive this routine, so the flag it sets is shared.
  auto burstDone = std::make_shared<bool>(false);
  by.OnAnimationFinished = [burstDone](engine::GameObject&) { *burstDone = true; };
  by.Play();
  engine::Handle<engine::GameObject> alive = &coin;
  // Also ends when the coin is destroyed, as the flag might then never be set.
  auto burstEnded = engine::WaitUntil([burstDone, alive] { return *burstDone || !alive; });
  co_await burstEnded;
  if (!alive) co_return;

  const engine::GameObject* target = animateToMarker.get();
  Placement to = target ? InContainer(target->rect()) : from;
  float d = animationDuration + random.Range(-0.1f, 0.1f);
  UIAnimation* flight[] = {&UIAnimation::PositionX(coin, to.centre.x, d), &UIAnimation::PositionY(coin, to.centre.y, d),
                           &UIAnimation::Width(coin, to.size.x, d), &UIAnimation::Height(coin, to.size.y, d)};
  for (UIAnimation* a : flight) a->style = UIAnimation::Style::EaseIn;
  ObjectPool* pool = coinPool_.get();
  // Hooked to just one of the four animations so that the coin is returned once. The raw pool
  // pointer requires the manager to outlive the flight.
  flight[3]->OnAnimationFinished = [pool](engine::GameObject& c) { pool->ReturnObjectToPool(c); };
  for (UIAnimation* a : flight) a->Play();
  StartRoutine(PlayAfter("coin", d - 0.1f));
  // The coin is not touched after this wait: it may already be back in the pool or on another
  // flight.
  co_await engine::WaitSeconds(d);
  CountCoinIn();
}

void CoinAnimationManager::CountCoinIn() {
  bool lastCounted = numCoinsAnimating_ == 1;
  animCoinsAmount_ += amountPerCoin;
  numCoinsAnimating_ -= 1;
  auto* gm = GameManager::Of(world());
  int balance = gm ? gm->progress.NumCoins : animCoinsAmount_;
  // A balance below the running amount wins: 130 against a balance of 125 shows 125.
  SetCoinsText(lastCounted || balance < animCoinsAmount_ ? balance : animCoinsAmount_);
}

}  // namespace vajeh
