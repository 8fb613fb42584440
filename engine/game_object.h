#pragma once
// A scene object: name, tag, layer, active flag, parent and children, transform, components.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/transform.h"

namespace engine {

class Scene;
class Engine;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  std::string tag = "Untagged";
  int layer = 0;  // 0 .. 31
  // Level geometry that never moves. Navigation meshes are built from the solid colliders and
  // terrain of static objects; nothing else in the engine treats them differently.
  bool isStatic = false;

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool on);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  // Re-parents; keeps the world position and rotation when asked (as a drag in an editor does).
  void SetParent(GameObject* new_parent, bool keep_world = true);
  const std::vector<GameObject*>& children() const { return children_; }
  GameObject* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  // Place among the parent's children (0 first); a list drawn in child order puts the first
  // child behind the others. Root objects have no siblings to order.
  size_t siblingIndex() const;
  void SetSiblingIndex(size_t index);
  // A descendant by name (depth first), active or not.
  GameObject* FindChild(std::string_view name) const;

  // Adds a component. `configure`, when given, runs before OnCreate, the way a scene file's
  // values are in place before the component wakes.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c), HooksOf<T>());
    return ref;
  }
  template <class T, class F>
  T& AddComponentWith(F&& configure) {
    auto c = std::make_shared<T>();
    configure(*c);
    T& ref = *c;
    Attach(std::move(c), HooksOf<T>());
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  Scene& scene() const { return *scene_; }
  Engine& engine() const;
  bool IsDestroyed() const { return destroyed_; }
  // Destroy was asked for this object or an ancestor: it goes at the end of the frame (with the
  // hierarchy as it is then), and finds and Refs no longer see it.
  bool IsDestroyPending() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (o->destroy_pending_) return true;
    return false;
  }
  // Destroyed, or waiting to be: what a Ref reads as gone.
  bool IsDestroyedOrPending() const { return destroyed_ || IsDestroyPending(); }
  unsigned long long order() const { return order_; }

  // Physics bookkeeping: the world counts the colliders of this object that it holds, so that a
  // move tells it only when one of them must follow.
  void CountPhysicsBodies(int delta) { physics_bodies_ += delta; }
  int physicsBodies() const { return physics_bodies_; }

 private:
  friend class Scene;
  friend class Engine;
  friend class Component;
  friend class Transform;
  // Which per-frame hooks T overrides. Taking the address of a hook that T does not declare
  // names the base's, so the member pointer's class tells; the frame loop then visits each
  // component only in the passes it has work in.
  // A hook declared private or protected cannot be named here; such a type is visited in
  // every pass.
  template <class T>
  static constexpr FrameHooks HooksOf() {
    using Base = void (Component::*)();
    FrameHooks h;
    if constexpr (requires { &T::OnUpdate; })
      h.update = !std::is_same_v<decltype(&T::OnUpdate), Base>;
    if constexpr (requires { &T::OnLateUpdate; })
      h.late = !std::is_same_v<decltype(&T::OnLateUpdate), Base>;
    if constexpr (requires { &T::OnInterface; })
      h.gui = !std::is_same_v<decltype(&T::OnInterface), Base>;
    return h;
  }
  void Attach(std::shared_ptr<Component> c, FrameHooks hooks);
  void RefreshHierarchyActive(bool parent_active);
  // This object's world pose may have changed, and with it its descendants'.
  void TransformChanged();
  void MarkActive(std::vector<GameObject*>& woken);
  void WakeComponents();

  Scene* scene_;
  std::string name_;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::shared_ptr<Component>> components_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool destroyed_ = false;
  bool destroy_pending_ = false;
  unsigned long long order_ = 0;
  int physics_bodies_ = 0;
};

}  // namespace engine
