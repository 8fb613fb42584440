// Registration of colliders with the Bullet world and keeping their bodies on their transforms.
#include "engine/physics/world_impl.h"

#include <algorithm>

#include "engine/transform.h"

namespace engine {

bool InSameBranch(const GameObject& a, const GameObject& b) {
  for (const GameObject* o = &a; o; o = o->parent())
    if (o == &b) return true;
  for (const GameObject* o = &b; o; o = o->parent())
    if (o == &a) return true;
  return false;
}

bool QueryFilter::Accepts(const Collider::Body& b) const {
  const Collider& c = *b.collider;
  if (c.isTrigger && !hit_triggers) return false;
  // What waits to be destroyed is gone for the game already (finds and references skip it), so
  // a ray in the same frame must not find it either.
  if (c.IsDestroyedOrPending()) return false;
  const GameObject& o = c.gameObject();
  if (layer_mask != kAllLayers && (LayerBit(o.layer) & layer_mask) == 0) return false;
  if (ignore_object) {
    if (&o == ignore_object) return false;
    if (ignore_descendants)
      for (const GameObject* p = o.parent(); p; p = p->parent())
        if (p == ignore_object) return false;
  }
  return true;
}

Collider::Body* QueryFilter::Accepts(const btBroadphaseProxy* proxy) const {
  if (!proxy) return nullptr;
  Collider::Body* b = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  return b && b->collider && Accepts(*b) ? b : nullptr;
}

PhysicsWorld::Impl::Impl() = default;

PhysicsWorld::Impl::~Impl() {
  // Colliders may outlive the world (the engine tears its services down in its own order);
  // their bodies then only forget it.
  for (auto& b : bodies) {
    world.removeCollisionObject(b->object.get());
    b->world = nullptr;
    if (b->collider && !b->owner.weak().expired()) b->collider->gameObject().CountPhysicsBodies(-1);
  }
  bodies.clear();
}

void PhysicsWorld::Impl::Add(Collider& c) {
  if (c.body && c.body->world == this) return;
  // A collider that comes back keeps its body, so the body remembers where it was and whether
  // it has ever moved.
  if (!c.body) {
    c.body = std::make_shared<Collider::Body>();
    c.body->owner = Ref<Collider>(&c);
    c.body->object = std::make_unique<btCollisionObject>();
    c.body->object->setUserPointer(c.body.get());
  }
  Collider::Body& b = *c.body;
  b.collider = &c;
  b.world = this;
  b.serial = next_serial++;
  b.character = c.gameObject().GetComponent<CharacterController>() != nullptr;
  b.stale = true;  // placed now, wherever it was when it left
  SyncBody(b);
  world.addCollisionObject(b.object.get());
  bodies.push_back(c.body);
  c.gameObject().CountPhysicsBodies(1);
}

void PhysicsWorld::Impl::Remove(Collider& c) {
  if (c.body && c.body->world == this) Unregister(*c.body);
}

void PhysicsWorld::Impl::Unregister(Collider::Body& b) {
  if (b.collider && !b.owner.weak().expired()) b.collider->gameObject().CountPhysicsBodies(-1);
  world.removeCollisionObject(b.object.get());
  b.world = nullptr;
  b.collider = nullptr;
  // The list may hold the last reference: erase it only once nothing here touches the body.
  auto it = std::find_if(bodies.begin(), bodies.end(), [&](auto& p) { return p.get() == &b; });
  if (it != bodies.end()) bodies.erase(it);
}

bool PhysicsWorld::Impl::SyncBody(Collider::Body& b) {
  // The collider leaves the world when disabled or destroyed; this only guards against one
  // that vanished without its lifecycle calls.
  if (!b.collider || b.owner.weak().expired() || b.collider->IsDestroyed()) return false;
  Collider* c = b.collider;
  const ShapeParams params{
      c->shape,  c->center, c->size,
      c->radius, c->height, c->shape == Collider::Shape::Terrain ? c->heightField.get() : nullptr};
  const bool placed = b.shape != nullptr;
  const bool stale = b.stale;
  b.stale = false;
  if (placed && !stale && params == b.params) return true;

  const Transform& t = c->transform();
  const glm::mat4 m = t.LocalToWorld();
  if (placed && m == b.pose && params == b.params) return true;

  const Vec3 origin = Vec3(m * glm::vec4(params.center, 1.f));
  const Quat rotation = t.rotation();
  // A transform gone bad (NaN, infinite) would poison the broadphase: keep the last good pose.
  if (placed && (!IsFinite(origin) || !std::isfinite(rotation.w))) return true;
  if (placed && m != b.pose) b.moved = true;
  b.pose = m;
  b.params = params;

  const ShapeDims dims = ScaledDims(params, t.lossyScale());
  if (!placed || !(dims == b.dims)) {
    b.dims = dims;
    auto shape = BuildShape(dims);
    b.object->setCollisionShape(shape.get());
    b.shape = std::move(shape);
  }
  btTransform pose;
  pose.setIdentity();
  if (IsFinite(origin)) pose.setOrigin(ToBt(origin));
  if (std::isfinite(rotation.w) && std::isfinite(rotation.x) && std::isfinite(rotation.y) &&
      std::isfinite(rotation.z))
    pose.setRotation(ToBt(glm::normalize(rotation)));
  b.object->setWorldTransform(pose);
  if (b.object->getBroadphaseHandle()) world.updateSingleAabb(b.object.get());
  return true;
}

void PhysicsWorld::Impl::MarkStale(const std::shared_ptr<Collider::Body>& b) {
  if (b->stale) return;
  b->stale = true;
  moved.push_back(b);
}

void PhysicsWorld::Impl::ObjectMoved(const GameObject& object) {
  // The object counts the bodies it has in the world: once they are all found, the rest of its
  // components need no look (a creature's collider comes first among many).
  int left = object.physicsBodies();
  for (const auto& component : object.components()) {
    if (left <= 0) break;
    if (auto* c = dynamic_cast<Collider*>(component.get());
        c && c->body && c->body->world == this) {
      MarkStale(c->body);
      --left;
    }
  }
}

void PhysicsWorld::Impl::SyncMoved() {
  // Placing a body moves no object, so nothing joins the list while it is walked.
  std::vector<std::shared_ptr<Collider::Body>> list;
  list.swap(moved);
  for (const auto& b : list) {
    if (!b->stale) continue;  // placed already (it left and came back)
    if (b->world != this) {
      b->stale = false;  // it is placed afresh when it joins again
      continue;
    }
    if (!SyncBody(*b)) Unregister(*b);
  }
}

void PhysicsWorld::Impl::SyncAll() {
  SyncMoved();
  // Shape fields are plain values: once a frame every body compares them with what it was
  // built from.
  for (size_t i = 0; i < bodies.size();) {
    if (SyncBody(*bodies[i])) {
      ++i;
      continue;
    }
    // The collider went away without saying so: forget its body.
    std::shared_ptr<Collider::Body> gone = bodies[i];
    Unregister(*gone);
  }
}

}  // namespace engine
