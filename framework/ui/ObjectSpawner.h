#pragma once
// Decorations that keep making short-lived elements: a spawner copies its
// template into a pool of its own and hands an element out every `spawnRate`
// seconds; an element animates itself from `Spawned()` until it dies and goes
// back to the pool, hidden through its group transparency, to be used again.

#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "framework/ui/ObjectPool.h"
#include "framework/ui/UIComponentBase.h"

namespace engine {
class Random;
class RectTransform;
}  // namespace engine

namespace vajeh {

class SpawnObject : public UIComponentBase {
 public:
  virtual void Spawned() {}
  // Back to its pool, its animations and timers stopped so nothing moves it
  // while it waits; an element of no pool is destroyed.
  void Die();
  void FadeIn(float duration);
  // Dies when the fade ends.
  void FadeOut(float duration);
  // Fades out after `delay` seconds.
  void FadeOutAfter(float delay, float duration);
  // The parent's rectangle, or null when the parent has none.
  engine::RectTransform* ParentRectT() const;

 protected:
  // W and H: the size of the parent's rectangle (zero without a parent).
  engine::Vec2 ParentSize() const;
  engine::Vec2 OwnSize() const { return RectT().size(); }
  engine::Vec2 Position() const;
  void SetPosition(engine::Vec2 p);
  engine::Random& random() const;

 private:
  engine::Routine FadeOutLater(float delay, float duration);
};

class ObjectSpawner : public UIComponentBase {
 public:
  engine::Handle<vajeh::SpawnObject> spawnObjectTemplate;
  float spawnRate = 1;  // seconds between spawns
  float timer = 0;      // the first element comes on the first frame

  ObjectSpawner() = default;
  ObjectSpawner(const ObjectSpawner&) = delete;

  void Start() override;
  void Update() override;
  virtual void SpawnObject();

  ObjectPool* spawnObjectPool() const { return pool_.get(); }

 protected:
  // An element from the pool; `isNew` tells whether a copy was made for it.
  vajeh::SpawnObject* TakeElement(bool* isNew = nullptr);

 private:
  std::unique_ptr<ObjectPool> pool_;
};

// The random generator of the decorations: seeded once per world and apart
// from the world's own, so decorations never change what the game draws.
engine::Random& DecorationRandom(engine::World& world);

}  // namespace vajeh
