#pragma once
// A component of which one instance exists while its scene is loaded. When it
// wakes, before its own Awake runs, it becomes the world's service of its type,
// and of each interface named after it, which everyone else reaches with
// `Of(world)`; it withdraws when it goes. A lower folder that must reach it then
// names only the interface.

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace vajeh {

template <class T, class... Interfaces>
class SingletonComponent : public engine::Component {
 public:
  // The scene's instance, or null when there is none.
  static T* Of(const engine::World& world) { return world.services().Get<T>(); }

  ~SingletonComponent() override {
    if (!world_) return;
    T* self = static_cast<T*>(this);
    world_->services().Withdraw<T>(self);
    (world_->services().Withdraw<Interfaces>(static_cast<Interfaces*>(self)), ...);
  }

 protected:
  void BeforeAwake() override {
    world_ = &world();
    T* self = static_cast<T*>(this);
    world_->services().Provide<T>(self);
    (world_->services().Provide<Interfaces>(static_cast<Interfaces*>(self)), ...);
  }

 private:
  engine::World* world_ = nullptr;
};

}  // namespace vajeh
