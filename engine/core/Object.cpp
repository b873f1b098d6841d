/*
 * Runs the object tree and the life cycle of the components on it. A parent owns its children, and
 * moving an object passes its unique_ptr from one list to another. When SetActive or SetParent
 * flips an object's effective state, PropagateActivation walks down from it and calls Awake once,
 * then OnEnable or OnDisable; flags on each component keep these calls from repeating. Routines
 * start only on an active object.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// ---------------------------------------------------------------------------
// Component
// ---------------------------------------------------------------------------
Component::Component() : life_(std::make_shared<const bool>(true)) {}

// Only the enabled flag is carried over. The copy gets a life token of its own, because handles
// watch that token to tell when one particular component is gone.
Component::Component(const Component& other) : life_(std::make_shared<const bool>(true)), enabled_(other.enabled_) {}

Component::~Component() = default;

World& Component::world() const { return owner_->world(); }
RectTransform& Component::rectTransform() const { return owner_->rect(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyPending_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_ || !awoken_ || destroyPending_) return;
  if (enabled && owner_->activeInHierarchy() && !enabledCalled_) {
    // Set before the callback, so that a SetEnabled call made inside OnEnable sees the current
    // state and cannot trigger OnEnable twice.
    enabledCalled_ = true;
    OnEnable();
  } else if (!enabled && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!owner_ || !owner_->activeInHierarchy() || destroyPending_) {
    Log::Warning("[Routine] cannot start a routine on inactive object \"" +
                 (owner_ ? owner_->Path() : std::string("?")) + "\"");
    return 0;
  }
  return world().routines().Start(std::move(routine), this, life_);
}

void Component::StopRoutine(RoutineId id) { world().routines().Stop(id); }
void Component::StopAllRoutines() { world().routines().StopAllFor(this); }

// ---------------------------------------------------------------------------
// GameObject
// ---------------------------------------------------------------------------
GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), life_(std::make_shared<const bool>(true)), rect_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

void GameObject::RunActivationChange(bool becameActive) { PropagateActivation(becameActive, true); }

// Components are handled before children, so a parent's callbacks run ahead of its descendants' in
// both directions. The root is exempt from the activeSelf_ test because SetActive(false) has
// already cleared that flag when the walk starts.
void GameObject::PropagateActivation(bool becameActive, bool isRoot) {
  // Below the object that changed, only children that are themselves set active follow.
  if ((!isRoot && !activeSelf_) || destroyPending_) return;
  // Callbacks may add components and make components_ reallocate, so the loop runs over copied
  // pointers; a component added meanwhile is not visited by it.
  std::vector<Component*> comps;
  comps.reserve(components_.size());
  for (auto& c : components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (c->destroyPending_) continue;
    if (becameActive) {
      if (!c->awoken_) {
        c->awoken_ = true;
        c->BeforeAwake();
        c->Awake();
      }
      // Awake may have disabled the component or switched the object off, so both are tested again
      // here.
      if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy()) {
        c->enabledCalled_ = true;
        c->OnEnable();
      }
    } else {
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      // SetEnabled(false) leaves routines running, so this also covers components that were
      // already disabled.
      world_->routines().StopAllFor(c);
    }
  }
  // Callbacks may add or move children; walk a snapshot.
  std::vector<GameObject*> snapshot;
  snapshot.reserve(children_.size());
  for (auto& c : children_) snapshot.push_back(c.get());
  for (GameObject* c : snapshot) {
    if (c->parent_ == this) c->PropagateActivation(becameActive, false);
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool parentActive = !parent_ || parent_->activeInHierarchy();
  activeSelf_ = active;
  if (!parentActive) return;
  RunActivationChange(active);
}

void GameObject::InsertChild(GameObject* parent, std::unique_ptr<GameObject> child, int index) {
  child->parent_ = parent;
  auto& list = parent->children_;
  if (index < 0 || static_cast<size_t>(index) >= list.size()) {
    list.push_back(std::move(child));
  } else {
    list.insert(list.begin() + index, std::move(child));
  }
}

// Ownership passes to the caller, and dropping the result would destroy this object while its own
// method is still running.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  if (!parent_) return world_->RemoveRoot(*this);
  auto& list = parent_->children_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  return self;
}

void GameObject::SetParent(GameObject* newParent, int index, bool keepWorldPosition) {
  // A cycle would cut the subtree off from the roots and make every walk up the parents endless.
  if (newParent == this || (newParent && newParent->IsChildOf(*this))) {
    Log::Error("[GameObject] cannot parent \"" + name_ + "\" under itself");
    return;
  }
  if (newParent && &newParent->world() != world_) return;
  Vec2 worldPos = rect_.WorldPosition();
  bool wasActive = activeInHierarchy();
  std::unique_ptr<GameObject> self = DetachFromParent();
  if (newParent) {
    InsertChild(newParent, std::move(self), index);
  } else {
    world_->AddRoot(std::move(self), index);
  }
  if (keepWorldPosition) rect_.SetWorldPosition(worldPos);
  bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) {
    // The flag walk only visits objects that are themselves set active.
    RunActivationChange(nowActive);
  }
}

int GameObject::siblingIndex() const {
  if (!parent_) return world_->RootIndex(*this);
  const auto& list = parent_->children_;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

// The index counts places after the object has been taken out: moving A to 1 in A, B, C gives B,
// A, C.
void GameObject::SetSiblingIndex(int index) {
  if (!parent_) {
    auto self = world_->RemoveRoot(*this);
    world_->AddRoot(std::move(self), index);
    return;
  }
  // DetachFromParent clears parent_, so the pointer is saved first.
  GameObject* p = parent_;
  auto self = DetachFromParent();
  InsertChild(p, std::move(self), index);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(-1); }

// Follows one name per level, taking the first matching child not marked for destruction. It does
// not go back to a later sibling of the same name when the rest of the path fails. An empty path
// gives this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (const auto& c : current->children_) {
      if (!c->destroyPending_ && c->name_ == name) {
        next = c.get();
        break;
      }
    }
    current = next;
  }
  return const_cast<GameObject*>(current);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

std::string GameObject::Path() const {
  if (!parent_) return name_;
  return parent_->Path() + "/" + name_;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
  component->owner_ = this;
  // Taken before the move empties `component`; it stays valid because the vector moves pointers,
  // not components. The world is told last, once the component has its owner and is in the list.
  Component& ref = *component;
  components_.push_back(std::move(component));
  world_->OnComponentAdded(ref);
  return ref;
}

}  // namespace engine
