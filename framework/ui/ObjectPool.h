#pragma once
// A pool of copies of one template element. Behaviour 0 deactivates the objects
// waiting in the pool; behaviour 1 keeps them active but invisible and inert
// through their group transparency.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
}

namespace vajeh {

class ObjectPool;

// Marks a pooled copy.
class PoolObject final : public engine::Component {
 public:
  bool isInPool = false;
  ObjectPool* pool = nullptr;
  engine::Handle<engine::CanvasGroup> group;  // behaviour 1
};

class ObjectPool {
 public:
  enum class Behaviour { Deactivate = 0, Transparent = 1 };

  ObjectPool(engine::GameObject& objectTemplate, int initialSize, engine::GameObject& parent,
             Behaviour behaviour = Behaviour::Deactivate);
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;
  ~ObjectPool();

  // The first free object in creation order, or a new copy (then *isNew is set).
  engine::GameObject& GetObject(bool* isNew = nullptr);
  engine::GameObject& GetObject(engine::GameObject& parent, bool* isNew = nullptr);
  void ReturnObjectToPool(engine::GameObject& object);
  void ReturnAllObjectsToPool();
  void DestroyAllObjects();

  // An empty child of `parent` named `name`, to hold pooled objects.
  static engine::GameObject& CreatePoolContainer(engine::GameObject& parent, const std::string& name);

  const std::vector<engine::Handle<engine::GameObject>>& objects() const { return objects_; }
  engine::GameObject* parent() const { return parent_.get(); }

 private:
  engine::GameObject& MakeCopy();

  engine::Handle<engine::GameObject> template_;
  engine::Handle<engine::GameObject> parent_;
  Behaviour behaviour_;
  std::vector<engine::Handle<engine::GameObject>> objects_;
};

}  // namespace vajeh
