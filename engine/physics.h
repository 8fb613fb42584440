#pragma once
// Collision world on Bullet: colliders of simple shapes, ray casts with layer masks, trigger
// volumes and a capsule character that slides along the level's shapes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/terrain.h"

namespace engine {

class Engine;
class GameObject;

constexpr uint32_t kAllLayers = 0xffffffffu;
// Layers outside 0 .. 31 belong to no mask bit (only kAllLayers takes them).
inline constexpr uint32_t LayerBit(int layer) {
  return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

// A shape on the object's transform (scaled by it). Triggers report enters; solid shapes block
// rays and characters. A collider is in the world while it is enabled on an active object.
//
// Scaling follows the object's lossy scale: a box by each axis, a sphere by the largest axis, a
// capsule's height by Y and its radius by the larger of X and Z (a capsule shorter than its two
// caps is a sphere), a terrain by each axis.
//
// A Terrain collider is the ground of a height field (engine/terrain.h): the same triangles the
// renderer draws, centred on `center`. It is solid from above; a point below its surface counts
// as inside it.
//
// Trigger notices: a trigger reports each solid (non-trigger) collider that starts to overlap it,
// once per entry, to both objects. Two colliders that have never moved since they first joined
// the world do not report each other, so level geometry that merely touches a trigger volume
// stays quiet; a character controller's capsule always counts as moving. Colliders of one
// object, or of an object and its descendants, do not trigger each other.
class Collider : public Component {
 public:
  enum class Shape { Box, Sphere, Capsule, Terrain };
  Shape shape = Shape::Box;
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};                              // Box: full extents
  float radius = 0.5f;                             // Sphere, Capsule
  float height = 2.f;                              // Capsule: total height along local Y
  std::shared_ptr<const HeightField> heightField;  // Terrain
  bool isTrigger = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The shape fields are read when the collider joins the world and at every physics phase; a
  // change made in between reaches the queries of the same frame once this is called. Moving
  // the object needs no call.
  void ShapeChanged();

  struct Body;  // physics world's bookkeeping
  std::shared_ptr<Body> body;
  bool inWorld() const;
};

// A component that also inherits this hears when a solid collider leaves a trigger volume of its
// object (or when its object's collider leaves a trigger), in the physics phase. A pair that ends
// because one side was disabled or deactivated reports the exit too, so counts of entered volumes
// stay balanced; a pair that ends because either collider was destroyed reports nothing.
class TriggerExitListener {
 public:
  virtual ~TriggerExitListener() = default;
  virtual void OnTriggerExit(Collider& other) = 0;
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
//
// The object's position is the character's feet: the capsule stands upright (whatever the
// object's rotation) with its centre `height` / 2 above the position, and keeps a gap of
// `skinWidth` to what it touches. Colliders on the same object or its descendants never block
// it, nor do triggers or layers outside `collisionMask`. The caller applies gravity: Move() only
// goes where it is told, sliding along what it meets. Walking into something no higher than
// `stepOffset` steps onto it.
class CharacterController : public Component {
 public:
  float radius = 0.4f;
  float height = 1.8f;
  float stepOffset = 0.35f;
  float skinWidth = 0.02f;
  float slopeLimit = 45.f;  // degrees: walking does not climb steeper surfaces
  uint32_t collisionMask = kAllLayers;

  void OnCreate() override;
  // Moves by `delta` (world units) and returns the displacement actually made. Does nothing
  // while the controller is disabled or its object inactive.
  Vec3 Move(const Vec3& delta);
  // The capsule stands on something within skinWidth of its resting gap, as of the last
  // Move(): walkable ground, or a surface it touches no higher than stepOffset above where the
  // move began (such as the edge of a step it is climbing, or a steep slope it fell onto). It
  // slides off steeper surfaces that it meets higher up.
  bool isGrounded() const { return grounded_; }
  // The displacement of the last Move() divided by that frame's game time step.
  Vec3 velocity() const { return velocity_; }
  // The capsule collider the controller added (empty before OnCreate or once destroyed).
  Collider* capsule() const { return capsule_.get(); }

 private:
  bool grounded_ = false;
  Vec3 velocity_{0, 0, 0};
  Ref<Collider> capsule_;
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();

  // The nearest hit along the ray within max_distance, over colliders whose object's layer is in
  // layer_mask; triggers are skipped unless hit_triggers. The direction need not be unit length.
  // A collider that contains the origin is not hit (a camera inside the player's own capsule
  // sees past it). Rays reach at most 1e5 units; a zero direction or range hits nothing.
  bool Raycast(const Vec3& origin, const Vec3& direction, float max_distance, RaycastHit* hit,
               uint32_t layer_mask = kAllLayers, bool hit_triggers = false);
  struct RayOptions {
    uint32_t layerMask = kAllLayers;
    bool hitTriggers = false;
    // Colliders of this object and its descendants are not hit (the caster's own body).
    const GameObject* ignore = nullptr;
  };
  bool Raycast(const Vec3& origin, const Vec3& direction, float max_distance, RaycastHit* hit,
               const RayOptions& options);
  // Colliders that overlap or touch the sphere, each once, in the order they joined the world.
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                       uint32_t layer_mask = kAllLayers, bool hit_triggers = false);

  // Queries first place the shapes whose objects moved since they were placed (a moved object
  // says so through its transform), so they see what moved earlier in the same frame without
  // visiting the rest of the world.
  //
  // The physics phase of a frame: brings every shape up to its object's transform and shape
  // fields, and sends OnTriggerEnter for every collider that entered a trigger since the last
  // step (exits first, to TriggerExitListener components).
  void Step(float delta_seconds);

  // The transform of `object` (or of an ancestor) changed: its colliders follow before the next
  // query. Called by the object itself.
  void ObjectMoved(const GameObject& object);

  // Bookkeeping for colliders (called by Collider).
  void Add(Collider& c);
  void Remove(Collider& c);
  size_t colliderCount() const;

  struct Impl;

 private:
  friend class CharacterController;
  Engine& engine_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
