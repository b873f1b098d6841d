#pragma once
// A component of which one instance exists while its scene is loaded. It becomes
// `Instance()` when it wakes, before its own Awake runs.

#include "engine/core/Object.h"

namespace vajeh {

template <class T>
class SingletonComponent : public engine::Component {
 public:
  static T* Instance() { return instance_; }

  ~SingletonComponent() override {
    if (instance_ == this) instance_ = nullptr;
  }

 protected:
  void BeforeAwake() override { instance_ = static_cast<T*>(this); }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace vajeh
