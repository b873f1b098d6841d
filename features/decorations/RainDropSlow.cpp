/*
 * A drop goes through two stages, steered by two flags: while falling it shrinks and leaves trail
 * drops at intervals, and after landing it waits until its trail has faded before it dies. Landing
 * comes either from the end of the fall animation or from shrinking to the minimum size. Trail
 * drops are borrowed from a pool held as a service of the world, and their fade callbacks return
 * them and strike them off the drop's list.
 */
#include "features/decorations/RainDropSlow.h"

#include <algorithm>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "framework/ui/UIAnimation.h"

namespace vajeh::decorations {

namespace {
struct TrailPool {
  std::unique_ptr<ObjectPool> pool;
};

TrailPool& Shared(engine::World& world) { return world.services().GetOrMake<TrailPool>(); }
}  // namespace

// Copies the settings and leaves the running state at its defaults. A setting added to the class
// must be listed here too, or clones will lose it.
RainDropSlow::RainDropSlow(const RainDropSlow& other)
    : Clonable(other),
      minSize(other.minSize),
      maxSize(other.maxSize),
      minDuration(other.minDuration),
      maxDuration(other.maxDuration),
      shrinkRate(other.shrinkRate),
      minShrinkSize(other.minShrinkSize),
      rainDropStayDuration(other.rainDropStayDuration),
      rainDropFadeDuration(other.rainDropFadeDuration),
      rainDropSpacing(other.rainDropSpacing),
      rainDropScaleDown(other.rainDropScaleDown),
      rainDropOffset(other.rainDropOffset),
      rainDropTemplate(other.rainDropTemplate) {}

ObjectPool* RainDropSlow::SharedPool(engine::World& world) { return Shared(world).pool.get(); }

void RainDropSlow::Spawned() {
  TrailPool& shared = Shared(world());
  // The pool needs the template's parent as its home; until both exist, the drop falls without a
  // trail.
  if (!shared.pool && rainDropTemplate && rainDropTemplate->gameObject().parent()) {
    engine::GameObject& trail = rainDropTemplate->gameObject();
    shared.pool = std::make_unique<ObjectPool>(trail, 1, *trail.parent(), ObjectPool::Behaviour::Transparent);
  }
  engine::Random& rnd = random();
  const float s = rnd.Range(minSize, maxSize);
  RectT().sizeDelta = {s, s};
  const engine::Vec2 size = ParentSize();
  // Half its size beyond the edge puts the drop just out of view: with height 600 and size 40 it
  // falls from 320 to -320.
  SetPosition({rnd.Range(-size.x / 2, size.x / 2), (s + size.y) / 2});
  auto& fall = UIAnimation::PositionY(gameObject(), (-size.y - s) / 2, rnd.Range(minDuration, maxDuration));
  engine::Handle<RainDropSlow> self(this);
  fall.OnAnimationFinished = [self](engine::GameObject&) {
    if (auto* drop = self.get()) drop->Landed();
  };
  fall.Play();
  startDropping_ = true;
  nextDropTimer_ = 0;
}

void RainDropSlow::Landed() {
  startDropping_ = false;
  waitForDrops_ = true;
}

void RainDropSlow::Update() {
  const float dt = world().time().dt();
  if (startDropping_) {
    engine::Vec2& size = RectT().sizeDelta;
    size.x -= shrinkRate * dt;
    size.y -= shrinkRate * dt;
    // Size 24 shrinking by 4 a second reaches 8 after 4 seconds, which can come before the fall
    // ends. The fall is cancelled so that the drop stays put, and Landed is called directly in its
    // place.
    if (size.x <= minShrinkSize) {
      UIAnimation::DestroyAllAnimations(gameObject());
      Landed();
    }
    nextDropTimer_ += dt;
    if (nextDropTimer_ >= rainDropSpacing) {
      // Restarting from zero leaves at most one trail drop per frame; at steps of 0.05 and a
      // spacing of 0.12 they come every 0.15 seconds.
      nextDropTimer_ = 0;
      LeaveTrailDrop();
    }
  }
  // A trail drop destroyed before its fade ends never strikes itself off; left in the list, it
  // would keep this drop waiting forever.
  std::erase_if(activeDrops_, [](const auto& h) { return !h; });
  if (waitForDrops_ && activeDrops_.empty()) {
    waitForDrops_ = false;
    Die();
  }
}

void RainDropSlow::LeaveTrailDrop() {
  ObjectPool* pool = Shared(world()).pool.get();
  engine::Image* trailTemplate = rainDropTemplate.get();
  if (!pool || !trailTemplate) return;
  engine::GameObject* container = gameObject().parent();
  engine::GameObject& drop = container ? pool->GetObject(*container) : pool->GetObject();
  auto* image = drop.GetComponent<engine::Image>();
  if (!image) {
    pool->ReturnObjectToPool(drop);
    return;
  }
  // A reused trail drop still has the transparent colour its last fade ended on.
  image->color = trailTemplate->color;
  drop.rect().sizeDelta = RectT().sizeDelta * rainDropScaleDown;
  const float shift = random().Range(0.0f, rainDropOffset);
  drop.rect().anchoredPosition = Position() + engine::Vec2{nextDropDir_ ? -shift : shift, 0};
  nextDropDir_ = !nextDropDir_;
  activeDrops_.emplace_back(&drop);
  auto& fade = UIAnimation::Color(drop, engine::Color::White().WithAlpha(0), rainDropFadeDuration);
  fade.startDelay = rainDropStayDuration;
  engine::Handle<RainDropSlow> self(this);
  fade.OnAnimationFinished = [self](engine::GameObject& o) {
    // The pool is looked up again through the world, since it may have been reset during the fade.
    // The trail drop goes back even when the slow drop that left it is gone.
    if (ObjectPool* trails = SharedPool(o.world())) trails->ReturnObjectToPool(o);
    if (auto* slow = self.get()) {
      std::erase_if(slow->activeDrops_, [&o](const auto& h) { return h.get() == &o; });
    }
  };
  fade.Play();
}

void RainDropSlow::OnDestroy() {
  // The pool is dropped for the whole world, and the next slow drop to spawn builds a new one.
  if (auto* shared = world().services().Get<TrailPool>()) shared->pool.reset();
}

}  // namespace vajeh::decorations
