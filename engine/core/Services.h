#pragma once
// Backend services (audio, fonts, web requests, ...) registered on the world by type.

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
  void Clear() { items_.clear(); }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> items_;
};

}  // namespace engine
