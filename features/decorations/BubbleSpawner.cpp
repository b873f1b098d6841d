/*
 * Releases bubbles in groups from below the spawner's rectangle and lets each one float up on its
 * own. The spawner takes an element, positions it and then calls Spawned, which starts a rise and
 * a sideways sway. The end of the rise is what makes the bubble die.
 */
#include "features/decorations/BubbleSpawner.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "features/decorations/DecorationMath.h"
#include "framework/ui/UIAnimation.h"

namespace vajeh::decorations {

void BubbleSpawner::SpawnObject() {
  engine::Random& rnd = DecorationRandom(world());
  const int n = CountInRange(rnd, minBubbleGroupSize, maxBubbleGroupSize);
  const engine::Vec2 own = RectT().size();
  // One base for the whole group: at height 800 and maxBubbleOffset 30 its y is -400 - 60 = -460.
  const engine::Vec2 base{rnd.Range(-own.x / 2, own.x / 2), -own.y / 2 - 2 * maxBubbleOffset};
  for (int i = 0; i < n; ++i) {
    const float offset = rnd.Range(minBubbleOffset, maxBubbleOffset);
    const engine::Vec2 direction = RandomDirection(rnd);
    vajeh::SpawnObject* bubble = TakeElement();
    if (!bubble) return;
    // Must be set before Spawned, which centres the sway on the current x.
    bubble->rectTransform().anchoredPosition = base + direction * offset;
    bubble->Spawned();
  }
}

void BubbleImage::Spawned() {
  engine::Random& rnd = random();
  const float s = rnd.Range(minSize, maxSize);
  const float k = SizeShare(s, maxSize);
  RectT().sizeDelta = {s, s};
  const engine::Vec2 size = ParentSize(), at = Position();
  auto& rise = UIAnimation::PositionY(gameObject(), s + size.y / 2, TimeForShare(maxDuration, minDuration, k));
  rise.style = UIAnimation::Style::Custom;
  rise.animationCurve = floatAnimCurve;
  // The callback holds a handle because the bubble may be gone when the rise finishes.
  engine::Handle<BubbleImage> self(this);
  rise.OnAnimationFinished = [self](engine::GameObject&) {
    if (auto* bubble = self.get()) bubble->Die();
  };
  rise.Play();
  auto& sway = UIAnimation::PositionX(gameObject(), at.x - s, at.x + s, 2);
  sway.style = UIAnimation::Style::Custom;
  sway.animationCurve = swayAnimCurve;
  sway.loopType = UIAnimation::LoopType::Reverse;
  sway.Play();
}

}  // namespace vajeh::decorations
