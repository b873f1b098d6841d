#include "framework/ui/ObjectPool.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

namespace vajeh {

using engine::GameObject;

ObjectPool::ObjectPool(GameObject& objectTemplate, int initialSize, GameObject& parent, Behaviour behaviour)
    : template_(&objectTemplate), parent_(&parent), behaviour_(behaviour) {
  for (int i = 0; i < initialSize; ++i) ReturnObjectToPool(MakeCopy());
}

ObjectPool::~ObjectPool() {
  // Copies still alive must not point at a pool that is gone.
  for (auto& o : objects_) {
    if (GameObject* go = o.get()) {
      if (auto* marker = go->GetComponent<PoolObject>()) marker->pool = nullptr;
    }
  }
}

GameObject& ObjectPool::MakeCopy() {
  GameObject* source = template_.get();
  GameObject* parent = parent_.get();
  engine::World& world = source ? source->world() : parent->world();
  GameObject& copy = source ? world.Instantiate(*source, parent) : world.CreateObject("pooled", parent);
  auto& marker = copy.AddComponent<PoolObject>();
  marker.pool = this;
  if (behaviour_ == Behaviour::Transparent) {
    auto* group = copy.GetComponent<engine::CanvasGroup>();
    if (!group) group = &copy.AddComponent<engine::CanvasGroup>();
    marker.group = group;
  }
  objects_.emplace_back(&copy);
  return copy;
}

void ObjectPool::ReturnObjectToPool(GameObject& object) {
  auto* marker = object.GetComponent<PoolObject>();
  if (!marker) {
    engine::Log::Warning("[ObjectPool] \"" + object.name() + "\" belongs to no pool and was not returned");
    return;
  }
  if (GameObject* parent = parent_.get()) object.SetParent(parent, -1, false);
  if (behaviour_ == Behaviour::Deactivate) {
    object.SetActive(false);
  } else if (auto* group = marker->group.get()) {
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
  }
  marker->isInPool = true;
}

GameObject& ObjectPool::GetObject(bool* isNew) {
  std::erase_if(objects_, [](const auto& h) { return !h; });
  GameObject* found = nullptr;
  for (auto& h : objects_) {
    auto* marker = h->GetComponent<PoolObject>();
    if (marker && marker->isInPool) {
      found = h.get();
      break;
    }
  }
  if (isNew) *isNew = found == nullptr;
  GameObject& object = found ? *found : MakeCopy();
  auto* marker = object.GetComponent<PoolObject>();
  if (behaviour_ == Behaviour::Transparent) {
    if (auto* group = marker->group.get()) {
      group->alpha = 1;
      group->interactable = true;
      group->blocksRaycasts = true;
    }
  }
  // A copy of an inactive template is inactive too; a handed-out object is always active.
  object.SetActive(true);
  marker->isInPool = false;
  return object;
}

GameObject& ObjectPool::GetObject(GameObject& parent, bool* isNew) {
  GameObject& object = GetObject(isNew);
  object.SetParent(&parent, -1, false);
  return object;
}

void ObjectPool::ReturnAllObjectsToPool() {
  for (auto& h : objects_) {
    if (!h) continue;
    auto* marker = h->GetComponent<PoolObject>();
    if (marker && !marker->isInPool) ReturnObjectToPool(*h);
  }
}

void ObjectPool::DestroyAllObjects() {
  for (auto& h : objects_) {
    if (GameObject* o = h.get()) o->world().Destroy(o);
  }
  objects_.clear();
}

GameObject& ObjectPool::CreatePoolContainer(GameObject& parent, const std::string& name) {
  GameObject& container = parent.world().CreateObject(name, &parent);
  container.rect().StretchToParent();
  return container;
}

}  // namespace vajeh
