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
  // The service of type T, made and registered the first time it is asked for.
  template <class T>
  T& GetOrMake() {
    if (T* found = Get<T>()) return *found;
    auto made = std::make_shared<T>();
    T& service = *made;
    Set<T>(std::move(made));
    return service;
  }
  // The service of type T, or one shared `Absent` that stands in where none is
  // registered (it does nothing, or says that it cannot).
  template <class T, class Absent>
  T& GetOr() const {
    if (T* found = Get<T>()) return *found;
    static Absent absent;
    return absent;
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
