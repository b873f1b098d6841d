#pragma once
// Engine objects and their components.
//
// [SECTION] Component: lifecycle callbacks, routines
// [SECTION] GameObject: hierarchy, activation, components
// [SECTION] CloneMap: reference remapping when a tree is copied
//
// Lifecycle, in this order: Awake (when the object is first active), OnEnable,
// Start (before the first Update), Update, LateUpdate, FixedUpdate at the fixed
// step, OnDisable, OnDestroy. Destruction is deferred to the end of the frame.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"

namespace engine {

class World;
class GameObject;
class CloneMap;

// ---------------------------------------------------------------------------
// [SECTION] Component
// ---------------------------------------------------------------------------
class Component {
 public:
  Component();
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& gameObject() const { return *owner_; }
  World& world() const;
  RectTransform& rectTransform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool isDestroyed() const { return destroyPending_; }

  const LifeToken& lifeToken() const { return life_; }

  // Routines run until they finish, are stopped, or the object is deactivated
  // or destroyed. Starting one on an inactive object logs a warning.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  template <class T>
  T* GetComponent() const;

  // Copy for GameObject::Instantiate; components that cannot be copied return null.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // After a tree is copied: point references into the source tree at the copy.
  virtual void RemapReferences(const CloneMap&) {}

  // Called by the engine. BeforeAwake is for framework base classes, which must
  // act before a subclass's own Awake.
  virtual void BeforeAwake() {}
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class World;

  GameObject* owner_ = nullptr;
  LifeToken life_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroyPending_ = false;
};

// Gives a component a Clone() that uses its copy constructor.
template <class Self, class Base = Component>
class Clonable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

// ---------------------------------------------------------------------------
// [SECTION] GameObject
// ---------------------------------------------------------------------------
class GameObject {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  World& world() const { return *world_; }
  const LifeToken& lifeToken() const { return life_; }

  RectTransform& rect() { return rect_; }
  const RectTransform& rect() const { return rect_; }

  // Activation.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Hierarchy. Sibling order is draw order.
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t index) const { return children_[index].get(); }
  // Moves this object under `newParent` (null: a root of its scene) at `index`
  // (-1: last). With `keepWorldPosition` the pivot stays where it is on the canvas.
  void SetParent(GameObject* newParent, int index = -1, bool keepWorldPosition = false);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // A descendant by a path of names joined by '/'; the first match of each name.
  GameObject* Find(std::string_view path) const;
  bool IsChildOf(const GameObject& ancestor) const;
  // Names from the root down, joined by '/'.
  std::string Path() const;

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  Component& AddComponent(std::unique_ptr<Component> component);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool isDestroyed() const { return destroyPending_; }
  // Whether this object or an ancestor is marked to survive scene changes.
  int sceneId() const { return sceneId_; }

 private:
  friend class World;
  friend class Component;

  void RunActivationChange(bool becameActive);
  void PropagateActivation(bool becameActive, bool isRoot);
  static void InsertChild(GameObject* parent, std::unique_ptr<GameObject> child, int index);
  std::unique_ptr<GameObject> DetachFromParent();

  World* world_;
  std::string name_;
  LifeToken life_;
  RectTransform rect_;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  bool survivesSceneChange_ = false;
  int sceneId_ = 0;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// ---------------------------------------------------------------------------
// [SECTION] CloneMap
// ---------------------------------------------------------------------------
class CloneMap {
 public:
  void Add(const GameObject* from, GameObject* to) { objects_[from] = to; }
  void Add(const Component* from, Component* to) { components_[from] = to; }

  GameObject* Map(const GameObject* from) const {
    auto it = objects_.find(from);
    return it == objects_.end() ? nullptr : it->second;
  }
  Component* Map(const Component* from) const {
    auto it = components_.find(from);
    return it == components_.end() ? nullptr : it->second;
  }
  // Leaves handles that point outside the copied tree unchanged.
  template <class T>
  void Remap(Handle<T>& handle) const {
    T* target = handle.get();
    if (!target) return;
    if constexpr (std::is_base_of_v<GameObject, T>) {
      if (GameObject* mapped = Map(target)) handle = static_cast<T*>(mapped);
    } else {
      if (Component* mapped = Map(target)) handle = static_cast<T*>(mapped);
    }
  }

 private:
  std::unordered_map<const GameObject*, GameObject*> objects_;
  std::unordered_map<const Component*, Component*> components_;
};

// ---------------------------------------------------------------------------
// Template definitions
// ---------------------------------------------------------------------------
template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (c->destroyPending_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (c->destroyPending_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : children_) {
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (T* own : GetComponents<T>()) out.push_back(own);
  for (const auto& child : children_) {
    for (T* found : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(found);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (T* found = o->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace engine
