#pragma once
// A reference to an engine object or component that knows when its target is gone.

#include <memory>

namespace engine {

// Every object and component owns a life token; handles watch it.
using LifeToken = std::shared_ptr<const bool>;

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Handle(T* target) {        // NOLINT(google-explicit-constructor)
    if (target) {
      target_ = target;
      life_ = target->lifeToken();
    }
  }
  template <class U>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}  // NOLINT

  T* get() const { return life_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  void reset() { *this = Handle(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const bool> life_;
};

}  // namespace engine
