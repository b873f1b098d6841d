#include "framework/ui/ObjectSpawner.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UIAnimation.h"

namespace vajeh {

namespace {
struct DecorationGenerator {
  engine::Random random{0x5eedDec0};
};
}  // namespace

engine::Random& DecorationRandom(engine::World& world) {
  return world.services().GetOrMake<DecorationGenerator>().random;
}

// ---------------------------------------------------------------------------
// SpawnObject
// ---------------------------------------------------------------------------
void SpawnObject::Die() {
  StopAllRoutines();
  UIAnimation::DestroyAllAnimations(gameObject());
  auto* marker = GetComponent<PoolObject>();
  if (marker && marker->isInPool) return;
  if (marker && marker->pool) {
    marker->pool->ReturnObjectToPool(gameObject());
  } else {
    world().Destroy(&gameObject());
  }
}

void SpawnObject::FadeIn(float duration) {
  CG().alpha = 0;
  UIAnimation::Alpha(gameObject(), 0, 1, duration).Play();
}

void SpawnObject::FadeOut(float duration) {
  auto& fade = UIAnimation::Alpha(gameObject(), 1, 0, duration);
  engine::Handle<SpawnObject> self(this);
  fade.OnAnimationFinished = [self](engine::GameObject&) {
    if (auto* element = self.get()) element->Die();
  };
  fade.Play();
}

void SpawnObject::FadeOutAfter(float delay, float duration) {
  if (delay <= 0) {
    FadeOut(duration);
  } else {
    StartRoutine(FadeOutLater(delay, duration));
  }
}

engine::Routine SpawnObject::FadeOutLater(float delay, float duration) {
  co_await engine::WaitSeconds(delay);
  FadeOut(duration);
}

engine::RectTransform* SpawnObject::ParentRectT() const {
  engine::GameObject* parent = gameObject().parent();
  return parent ? &parent->rect() : nullptr;
}

engine::Vec2 SpawnObject::ParentSize() const {
  engine::RectTransform* parent = ParentRectT();
  return parent ? parent->size() : engine::Vec2{};
}

engine::Vec2 SpawnObject::Position() const { return RectT().anchoredPosition; }

void SpawnObject::SetPosition(engine::Vec2 p) { RectT().anchoredPosition = p; }

engine::Random& SpawnObject::random() const { return DecorationRandom(world()); }

// ---------------------------------------------------------------------------
// ObjectSpawner
// ---------------------------------------------------------------------------
void ObjectSpawner::Start() {
  if (!spawnObjectTemplate) return;
  pool_ = std::make_unique<ObjectPool>(spawnObjectTemplate->gameObject(), 0, gameObject(),
                                       ObjectPool::Behaviour::Transparent);
}

void ObjectSpawner::Update() {
  timer -= world().time().dt();
  if (timer > 0) return;
  SpawnObject();
  timer = spawnRate;
}

vajeh::SpawnObject* ObjectSpawner::TakeElement(bool* isNew) {
  if (!pool_) return nullptr;
  return pool_->GetObject(isNew).GetComponent<vajeh::SpawnObject>();
}

void ObjectSpawner::SpawnObject() {
  if (auto* element = TakeElement()) element->Spawned();
}

}  // namespace vajeh
