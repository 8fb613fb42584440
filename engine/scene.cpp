#include "engine/scene.h"

#include "engine/engine.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int build_index)
    : engine_(engine), name_(std::move(name)), build_index_(build_index) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  auto obj = std::make_shared<GameObject>(*this, std::move(name));
  obj->order_ = engine_.next_order_++;
  GameObject& ref = *obj;
  objects_.push_back(std::move(obj));
  if (parent) {
    ref.parent_ = parent;
    parent->children_.push_back(&ref);
    ref.active_in_hierarchy_ = parent->active_in_hierarchy_;
  }
  return ref;
}

GameObject& Scene::Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                               GameObject* parent) {
  const size_t first = objects_.size();
  const bool was_building = engine_.in_scene_build_;
  engine_.in_scene_build_ = true;
  GameObject& root = prefab(*this);
  engine_.in_scene_build_ = was_building;
  if (parent) root.SetParent(parent, false);
  root.transform().SetPosition(position);
  root.transform().SetRotation(rotation);
  if (!was_building) engine_.WakeObjects(*this, first);
  return root;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->parent() && !o->IsDestroyed()) out.push_back(o.get());
  return out;
}

}  // namespace engine
