#pragma once
// Templates by name: functions that build an object tree under a parent.
// Registered on the world as a service, so configuration can name them.

#include <functional>
#include <map>
#include <string>

namespace engine {

class GameObject;

class Prefabs {
 public:
  using Builder = std::function<GameObject&(GameObject& parent)>;

  void Add(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
  bool Has(const std::string& name) const { return builders_.contains(name); }
  // Null when no template has that name.
  GameObject* Build(const std::string& name, GameObject& parent) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second(parent);
  }

 private:
  std::map<std::string, Builder> builders_;
};

}  // namespace engine
