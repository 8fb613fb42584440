#pragma once
// The physics world's private side: the Bullet collision world, one body per registered
// collider, and the filters every query shares. Only engine/physics/*.cpp include this.
#include <btBulletCollisionCommon.h>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/time.h"

namespace engine {

inline btVector3 ToBt(const Vec3& v) {
  return btVector3(v.x, v.y, v.z);
}
inline Vec3 ToVec3(const btVector3& v) {
  return Vec3(static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z()));
}
inline btQuaternion ToBt(const Quat& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
inline bool IsFinite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// What a collider's shape is made of, as last built. A change of any field rebuilds the shape.
struct ShapeParams {
  Collider::Shape shape = Collider::Shape::Box;
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};
  float radius = 0.5f;
  float height = 2.f;
  const HeightField* field = nullptr;  // Terrain: the collider's own, which it keeps alive
  friend bool operator==(const ShapeParams&, const ShapeParams&) = default;
};

// The shape in world units, scale applied: a box's half extents, a sphere's radius, a
// capsule's radius and half the distance between its cap centres (along local Y), or a
// terrain's field with its scale.
struct ShapeDims {
  Collider::Shape shape = Collider::Shape::Box;
  Vec3 half{0.5f, 0.5f, 0.5f};
  float radius = 0.5f;
  float half_segment = 0.f;
  const HeightField* field = nullptr;
  Vec3 scale{1, 1, 1};
  friend bool operator==(const ShapeDims&, const ShapeDims&) = default;
};

ShapeDims ScaledDims(const ShapeParams& p, const Vec3& lossy_scale);
std::unique_ptr<btCollisionShape> BuildShape(const ShapeDims& d);
// Negative inside the shape, in the shape's own frame (unscaled, centred).
float SignedDistance(const ShapeDims& d, const btVector3& local_point);

struct Collider::Body {
  Ref<Collider> owner;
  Collider* collider = nullptr;  // == owner.get() while the body is registered and synced
  PhysicsWorld::Impl* world = nullptr;
  uint64_t serial = 0;  // registration order; a re-enabled collider gets a new one
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;
  glm::mat4 pose{1.f};  // the object's local-to-world matrix the body was placed with
  // The object (or an ancestor) moved since the body was placed: it waits in the world's list.
  bool stale = false;
  ShapeParams params;
  ShapeDims dims;
  bool moved = false;      // the pose changed since the body joined the world
  bool character = false;  // the collider's object carries a CharacterController

  GameObject& gameObject() const { return collider->gameObject(); }
};

inline Collider::Body* BodyOf(const btCollisionObject* o) {
  return o ? static_cast<Collider::Body*>(o->getUserPointer()) : nullptr;
}

// Which colliders a query sees.
struct QueryFilter {
  uint32_t layer_mask = kAllLayers;
  bool hit_triggers = false;
  // Colliders on this object (and, when asked, on its descendants) are skipped.
  const GameObject* ignore_object = nullptr;
  bool ignore_descendants = false;

  bool Accepts(const Collider::Body& b) const;
  Collider::Body* Accepts(const btBroadphaseProxy* proxy) const;
};

bool InSameBranch(const GameObject& a, const GameObject& b);

// The nearest accepted collider along the segment. A collider that contains `from` is not hit
// from inside.
struct RayHit {
  float fraction = 1;  // of the segment
  btVector3 normal{0, 0, 0};
  Collider::Body* body = nullptr;
};
bool NearestRayHit(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
                   const QueryFilter& filter, RayHit* hit);

struct PhysicsWorld::Impl {
  Impl();
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  void Add(Collider& c);
  void Remove(Collider& c);
  // Brings every body to its collider's current transform and shape; drops bodies whose
  // collider is gone.
  void SyncAll();
  // Brings the bodies whose objects moved since they were placed up to date: what every query
  // does first, so it sees what moved earlier in the same frame without visiting the others.
  void SyncMoved();
  // The colliders of `object` that are in this world follow it at the next sync.
  void ObjectMoved(const GameObject& object);
  void MarkStale(const std::shared_ptr<Collider::Body>& b);
  // False when the body's collider no longer exists.
  bool SyncBody(Collider::Body& b);
  void Unregister(Collider::Body& b);

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  // No dynamics: the broadphase only serves queries, so overlapping pairs are never stored.
  btNullPairCache no_pairs;
  btDbvtBroadphase broadphase{&no_pairs};
  btCollisionWorld world{&dispatcher, &broadphase, &config};

  std::vector<std::shared_ptr<Collider::Body>> bodies;  // registration order
  std::vector<std::shared_ptr<Collider::Body>> moved;   // stale bodies, each once
  uint64_t next_serial = 1;
  // The frame of the last SyncAll, for queries that sync once a frame.

  // Trigger pairs overlapping at the last step, keyed by (trigger serial, other serial).
  struct Pair {
    Ref<Collider> trigger;
    Ref<Collider> other;
  };
  std::map<std::pair<uint64_t, uint64_t>, Pair> touching;
};

}  // namespace engine
