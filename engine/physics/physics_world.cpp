// The physics service: ray casts and overlap queries over the registered colliders.
#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/physics/world_impl.h"

namespace engine {

namespace {

// Longer rays lose all precision in single-float Bullet; "infinite" rays stop here.
constexpr float kMaxRayLength = 1e5f;

// The nearest accepted hit. A collider that contains the ray's origin is not hit from inside
// (a camera ray from within the player's own capsule passes through it).
struct NearestRay : btCollisionWorld::ClosestRayResultCallback {
  NearestRay(const btVector3& from, const btVector3& to, const QueryFilter& f)
      : ClosestRayResultCallback(from, to), filter(f) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Accepts(proxy) != nullptr;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
    const Collider::Body* b = BodyOf(r.m_collisionObject);
    if (!b) return m_closestHitFraction;
    const btVector3 local = r.m_collisionObject->getWorldTransform().invXform(m_rayFromWorld);
    if (SignedDistance(b->dims, local) < 0) return m_closestHitFraction;
    return ClosestRayResultCallback::addSingleResult(r, normal_in_world);
  }

  const QueryFilter& filter;
};

// Every accepted collider that overlaps (or touches) the probe.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  OverlapCollector(const btCollisionObject* p, const QueryFilter& f) : probe(p), filter(f) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Accepts(proxy) != nullptr;
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (cp.getDistance() > 0) return 0;
    const btCollisionObject* other =
        a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
    if (Collider::Body* body = BodyOf(other)) found.push_back(body);
    return 0;
  }

  const btCollisionObject* probe;
  const QueryFilter& filter;
  std::vector<Collider::Body*> found;
};

}  // namespace

bool NearestRayHit(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
                   const QueryFilter& filter, RayHit* hit) {
  NearestRay ray(from, to, filter);
  world.rayTest(from, to, ray);
  if (!ray.hasHit()) return false;
  hit->fraction = static_cast<float>(ray.m_closestHitFraction);
  hit->normal = ray.m_hitNormalWorld.length2() > 0 ? ray.m_hitNormalWorld.normalized()
                                                   : (from - to).normalized();
  hit->body = BodyOf(ray.m_collisionObject);
  return true;
}

GameObject* RaycastHit::object() const {
  return collider ? &collider->gameObject() : nullptr;
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& c) {
  impl_->Add(c);
}
void PhysicsWorld::Remove(Collider& c) {
  impl_->Remove(c);
}
size_t PhysicsWorld::colliderCount() const {
  return impl_->bodies.size();
}
void PhysicsWorld::ObjectMoved(const GameObject& object) {
  impl_->ObjectMoved(object);
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float max_distance,
                           RaycastHit* hit, uint32_t layer_mask, bool hit_triggers) {
  RayOptions options;
  options.layerMask = layer_mask;
  options.hitTriggers = hit_triggers;
  return Raycast(origin, direction, max_distance, hit, options);
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float max_distance,
                           RaycastHit* hit, const RayOptions& options) {
  if (hit) *hit = RaycastHit{};
  const float length = glm::length(direction);
  if (!IsFinite(origin) || !IsFinite(direction) || !(length > 1e-12f) || !(max_distance > 0))
    return false;
  const Vec3 dir = direction / length;
  const float range = std::min(max_distance, kMaxRayLength);

  impl_->SyncMoved();
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + dir * range);
  QueryFilter filter;
  filter.layer_mask = options.layerMask;
  filter.hit_triggers = options.hitTriggers;
  filter.ignore_object = options.ignore;
  filter.ignore_descendants = true;
  RayHit found;
  if (!NearestRayHit(impl_->world, from, to, filter, &found)) return false;
  if (hit) {
    hit->distance = found.fraction * range;
    hit->point = origin + dir * hit->distance;
    hit->normal = ToVec3(found.normal);
    hit->collider = found.body->collider;
  }
  return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius,
                                                   uint32_t layer_mask, bool hit_triggers) {
  if (!IsFinite(center) || !(radius >= 0) || !std::isfinite(radius)) return {};
  impl_->SyncMoved();
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  btTransform at;
  at.setIdentity();
  at.setOrigin(ToBt(center));
  probe.setWorldTransform(at);
  QueryFilter filter;
  filter.layer_mask = layer_mask;
  filter.hit_triggers = hit_triggers;
  OverlapCollector collector(&probe, filter);
  impl_->world.contactTest(&probe, collector);

  // Registration order, each collider once, so callers iterate deterministically.
  auto& found = collector.found;
  std::sort(found.begin(), found.end(),
            [](const Collider::Body* a, const Collider::Body* b) { return a->serial < b->serial; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  std::vector<Collider*> out;
  out.reserve(found.size());
  for (const Collider::Body* b : found) out.push_back(b->collider);
  return out;
}

}  // namespace engine
