#pragma once
// Collision world on Bullet: colliders of simple shapes, ray casts with layer masks, trigger
// volumes and a capsule character that slides along the level's shapes.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Engine;
class GameObject;

constexpr uint32_t kAllLayers = 0xffffffffu;
inline constexpr uint32_t LayerBit(int layer) { return 1u << layer; }

// A shape on the object's transform (scaled by it). Triggers report enters; solid shapes block
// rays and characters.
class Collider : public Component {
 public:
  enum class Shape { Box, Sphere, Capsule };
  Shape shape = Shape::Box;
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};   // Box: full extents
  float radius = 0.5f;  // Sphere, Capsule
  float height = 2.f;   // Capsule: total height along local Y
  bool isTrigger = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  struct Body;  // physics world's bookkeeping
  std::shared_ptr<Body> body;
};

struct RaycastHit {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
  Collider* collider = nullptr;
  GameObject* object() const;
};

// Moves a capsule through the world: Move() slides along solid colliders and steps up small
// ledges; the capsule is the object's own Collider (a Capsule), which the controller adds.
class CharacterController : public Component {
 public:
  float radius = 0.4f;
  float height = 1.8f;
  float stepOffset = 0.35f;
  float skinWidth = 0.02f;
  uint32_t collisionMask = kAllLayers;

  void OnCreate() override;
  // Moves by `delta` (world units) and returns the displacement actually made.
  Vec3 Move(const Vec3& delta);
  bool isGrounded() const { return grounded_; }
  Vec3 velocity() const { return velocity_; }

 private:
  bool grounded_ = false;
  Vec3 velocity_{0, 0, 0};
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();

  // The nearest hit along the ray within max_distance, over colliders whose object's layer is in
  // layer_mask; triggers are skipped unless hit_triggers.
  bool Raycast(const Vec3& origin, const Vec3& direction, float max_distance, RaycastHit* hit,
               uint32_t layer_mask = kAllLayers, bool hit_triggers = false);
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                       uint32_t layer_mask = kAllLayers, bool hit_triggers = false);

  // The physics phase of a frame: brings the shapes up to their objects' transforms and sends
  // OnTriggerEnter for every collider that entered a trigger since the last step.
  void Step(float delta_seconds);

  // Bookkeeping for colliders (called by Collider).
  void Add(Collider& c);
  void Remove(Collider& c);

  struct Impl;

 private:
  Engine& engine_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
