#pragma once
// A loaded scene: the objects it holds, in creation order.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/math.h"

namespace engine {

class Engine;
class Scene;

// Builds a scene's objects. Lifecycle calls wait until the builder returns, so every field a
// builder sets is in place when OnCreate runs.
using SceneBuilder = std::function<void(Scene&)>;
// Builds one object (and its children) from a template; see Scene::Instantiate.
using Prefab = std::function<GameObject&(Scene&)>;

class Scene {
 public:
  Scene(Engine& engine, std::string name, int build_index);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return build_index_; }
  Engine& engine() const { return engine_; }
  // The frame count when the scene became active; its components start in the next frame.
  unsigned long long loadedAtFrame() const { return loaded_at_frame_; }

  // A new object, active, at the origin; a child of `parent` when given.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Builds the template, places it, and runs created and enabled at once.
  GameObject& Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                          GameObject* parent = nullptr);

  const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
  std::vector<GameObject*> RootObjects() const;

 private:
  friend class Engine;
  friend class GameObject;
  Engine& engine_;
  std::string name_;
  int build_index_;
  unsigned long long loaded_at_frame_ = 0;
  std::vector<std::shared_ptr<GameObject>> objects_;
};

}  // namespace engine
