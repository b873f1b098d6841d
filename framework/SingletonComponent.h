#pragma once
// A component of which one instance exists while its scene is loaded. When it
// wakes, before its own Awake runs, it becomes the world's service of its type,
// and of each interface named after it, which everyone else reaches with
// `Of(world)`; it withdraws when it goes. A lower folder that must reach it then
// names only the interface.

#include <tuple>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace vajeh {

template <class T, class... Interfaces>
class SingletonComponent : public engine::Component {
 public:
  // The scene's instance, or null when there is none.
  static T* Of(const engine::World& world) { return world.services().Get<T>(); }

  // The pointers provided are kept: by now the derived object is gone, and a
  // cast from this to it would read what is no longer there.
  ~SingletonComponent() override {
    if (!world_) return;
    world_->services().Withdraw<T>(std::get<T*>(provided_));
    (world_->services().Withdraw<Interfaces>(std::get<Interfaces*>(provided_)), ...);
  }

 protected:
  void BeforeAwake() override {
    world_ = &world();
    T* self = static_cast<T*>(this);
    provided_ = {self, static_cast<Interfaces*>(self)...};
    world_->services().Provide<T>(self);
    (world_->services().Provide<Interfaces>(std::get<Interfaces*>(provided_)), ...);
  }

 private:
  engine::World* world_ = nullptr;
  std::tuple<T*, Interfaces*...> provided_{};
};

}  // namespace vajeh
