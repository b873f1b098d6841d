#pragma once
// Services registered on the world by type: the backends (audio, fonts, web
// requests, ...) that the world owns, and the scene's managers, which own
// themselves and are only looked up here.

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Services {
 public:
  template <class T>
  void Set(std::shared_ptr<T> service) {
    items_[std::type_index(typeid(T))] = std::move(service);
  }
  template <class T>
  T* Get() const {
    auto it = items_.find(std::type_index(typeid(T)));
    return it == items_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  // A service owned elsewhere (a scene's manager); it withdraws itself when it goes.
  template <class T>
  void Provide(T* service) {
    items_[std::type_index(typeid(T))] = std::shared_ptr<void>(service, [](void*) {});
  }
  template <class T>
  void Withdraw(const void* service) {
    auto it = items_.find(std::type_index(typeid(T)));
    if (it != items_.end() && it->second.get() == service) items_.erase(it);
  }
  void Clear() { items_.clear(); }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> items_;
};

}  // namespace engine
