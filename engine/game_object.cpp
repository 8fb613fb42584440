#include "engine/game_object.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics.h"
#include "engine/routine_scheduler.h"
#include "engine/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const {
  return scene_->engine();
}

void GameObject::Attach(std::shared_ptr<Component> c, FrameHooks hooks) {
  Component& comp = *c;
  comp.object_ = this;
  components_.push_back(std::move(c));
  engine().RegisterComponent(comp, hooks);
  if (destroyed_) {
    // Added to an object already gone: it never wakes, and leaves the lists with the object.
    comp.destroyed_ = true;
    engine().needs_compact_ = true;
    return;
  }
  if (engine().in_scene_build_ || !active_in_hierarchy_) return;
  comp.created_ = true;
  comp.OnCreate();
  if (comp.enabled_ && !comp.live_enabled_ && !comp.destroyed_ && active_in_hierarchy_) {
    comp.live_enabled_ = true;
    comp.SyncRunnable();
    comp.OnEnable();
  }
}

void GameObject::SetActive(bool on) {
  if (on == active_self_ || destroyed_) return;
  active_self_ = on;
  RefreshHierarchyActive(parent_ ? parent_->active_in_hierarchy_ : true);
}

void GameObject::RefreshHierarchyActive(bool parent_active) {
  const bool now = parent_active && active_self_;
  if (now == active_in_hierarchy_) return;
  if (!now) {
    active_in_hierarchy_ = false;
    for (auto& c : components_) {
      engine().routines().StopAll(*c);
      if (c->live_enabled_) {
        c->live_enabled_ = false;
        c->SyncRunnable();
        c->OnDisable();
      }
    }
    auto kids = children_;
    for (GameObject* ch : kids) ch->RefreshHierarchyActive(false);
    return;
  }
  // The whole branch is active before any of it wakes, so a component's OnCreate sees its active
  // children as active (a menu that gathers its tabs, say).
  std::vector<GameObject*> woken;
  MarkActive(woken);
  if (engine().in_scene_build_) return;
  for (GameObject* o : woken) o->WakeComponents();
}

void GameObject::MarkActive(std::vector<GameObject*>& woken) {
  active_in_hierarchy_ = true;
  woken.push_back(this);
  for (GameObject* ch : children_)
    if (ch->active_self_ && !ch->active_in_hierarchy_ && !ch->destroyed_) ch->MarkActive(woken);
}

void GameObject::WakeComponents() {
  // Copy: callbacks may add components or children.
  auto comps = components_;
  for (auto& c : comps) {
    if (c->destroyed_ || !active_in_hierarchy_) continue;
    if (!c->created_) {
      c->created_ = true;
      c->OnCreate();
    }
    if (c->enabled_ && !c->live_enabled_ && active_in_hierarchy_) {
      c->live_enabled_ = true;
      c->SyncRunnable();
      c->OnEnable();
    }
  }
}

void GameObject::SetParent(GameObject* new_parent, bool keep_world) {
  if (new_parent == parent_ || new_parent == this) return;
  for (GameObject* p = new_parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  const Vec3 world_pos = transform_.position();
  const Quat world_rot = transform_.rotation();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = new_parent;
  if (parent_) parent_->children_.push_back(this);
  if (keep_world) {
    transform_.SetPosition(world_pos);
    transform_.SetRotation(world_rot);
  }
  // Without keep_world the pose now follows the new parent; with it the scale may still change.
  TransformChanged();
  RefreshHierarchyActive(parent_ ? parent_->active_in_hierarchy_ : true);
}

size_t GameObject::siblingIndex() const {
  if (!parent_) return 0;
  const auto& sib = parent_->children_;
  return static_cast<size_t>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void GameObject::SetSiblingIndex(size_t index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  index = std::min(index, sib.size());
  sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void GameObject::TransformChanged() {
  // A pose is read through its parent's, so while this one is unknown (nobody read it since it
  // was last forgotten) nothing below is known either, and the bodies below were told then: an
  // animated body's bones, moved every frame and read by nobody headless, cost no walk.
  if (!transform_.anyKnown()) return;
  transform_.ForgetWorld();
  if (physics_bodies_ > 0) engine().physics().ObjectMoved(*this);
  for (GameObject* child : children_) child->TransformChanged();
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (GameObject* ch : children_) {
    if (ch->name_ == name && !ch->destroyed_) return ch;
    if (GameObject* g = ch->FindChild(name)) return g;
  }
  return nullptr;
}

}  // namespace engine
