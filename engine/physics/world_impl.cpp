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
  SyncBody(b);
  world.addCollisionObject(b.object.get());
  bodies.push_back(c.body);
}

void PhysicsWorld::Impl::Remove(Collider& c) {
  if (c.body && c.body->world == this) Unregister(*c.body);
}

void PhysicsWorld::Impl::Unregister(Collider::Body& b) {
  world.removeCollisionObject(b.object.get());
  b.world = nullptr;
  b.collider = nullptr;
  // The list may hold the last reference: erase it only once nothing here touches the body.
  auto it = std::find_if(bodies.begin(), bodies.end(), [&](auto& p) { return p.get() == &b; });
  if (it != bodies.end()) bodies.erase(it);
}

namespace {

// Queries sync every body, so the common case (nothing moved) compares the local transforms of
// the object and its ancestors with the ones the body was placed with, and stops there.
bool ChainUnchanged(const std::vector<Collider::Body::Link>& chain, const GameObject& object) {
  size_t i = 0;
  for (const GameObject* g = &object; g; g = g->parent(), ++i) {
    if (i >= chain.size()) return false;
    const Collider::Body::Link& l = chain[i];
    const Transform& t = g->transform();
    if (l.object != g || l.position != t.localPosition || l.rotation != t.localRotation ||
        l.scale != t.localScale)
      return false;
  }
  return i == chain.size();
}

void RecordChain(std::vector<Collider::Body::Link>& chain, const GameObject& object) {
  chain.clear();
  for (const GameObject* g = &object; g; g = g->parent()) {
    const Transform& t = g->transform();
    chain.push_back({g, t.localPosition, t.localRotation, t.localScale});
  }
}

}  // namespace

bool PhysicsWorld::Impl::SyncBody(Collider::Body& b) {
  // The collider leaves the world when disabled or destroyed; this only guards against one
  // that vanished without its lifecycle calls.
  if (!b.collider || b.owner.weak().expired() || b.collider->IsDestroyed()) return false;
  Collider* c = b.collider;
  const ShapeParams params{c->shape, c->center, c->size, c->radius, c->height};
  const bool placed = b.shape != nullptr;
  if (placed && params == b.params && ChainUnchanged(b.chain, c->gameObject())) return true;
  RecordChain(b.chain, c->gameObject());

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

void PhysicsWorld::Impl::SyncAll() {
  if (time) synced_frame = time->frameCount;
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
