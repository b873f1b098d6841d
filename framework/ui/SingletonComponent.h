#pragma once
// A component of which one instance exists while its scene is loaded. When it
// wakes, before its own Awake runs, it becomes the world's service of its type,
// which everyone else reaches with `Of(world)`; it withdraws when it goes.

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace vajeh {

template <class T>
class SingletonComponent : public engine::Component {
 public:
  // The scene's instance, or null when there is none.
  static T* Of(const engine::World& world) { return world.services().Get<T>(); }
  static T* Instance() { return instance_; }

  // By the time this runs the T part is gone, so the pointer kept on waking is
  // compared rather than this one cast down again.
  ~SingletonComponent() override {
    if (instance_ == self_) instance_ = nullptr;
    if (world_) world_->services().Withdraw<T>(self_);
  }

 protected:
  void BeforeAwake() override {
    self_ = static_cast<T*>(this);
    instance_ = self_;
    world_ = &world();
    world_->services().Provide<T>(self_);
  }

 private:
  static inline T* instance_ = nullptr;
  T* self_ = nullptr;
  engine::World* world_ = nullptr;
};

}  // namespace vajeh
