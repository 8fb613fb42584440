// The physics phase of a frame: trigger volumes find what overlaps them and both sides of each
// new pair hear about it.
#include <vector>

#include "engine/physics/world_impl.h"

namespace engine {

namespace {

// Solid colliders overlapping one trigger. Colliders of the trigger's own hierarchy branch do
// not count: an object's parts do not trigger each other.
struct TriggerCollector : btCollisionWorld::ContactResultCallback {
  explicit TriggerCollector(const Collider::Body& t) : trigger(t) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Collider::Body* b = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!b || !b->collider || b->collider->isTrigger) return false;
    if (!(trigger.moved || trigger.character || b->moved || b->character)) return false;
    return !InSameBranch(b->gameObject(), trigger.gameObject());
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (cp.getDistance() > 0) return 0;
    const btCollisionObject* other = a->getCollisionObject() == trigger.object.get()
                                         ? b->getCollisionObject()
                                         : a->getCollisionObject();
    if (Collider::Body* body = BodyOf(other)) found.push_back(body);
    return 0;
  }

  const Collider::Body& trigger;
  std::vector<Collider::Body*> found;
};

// Components can destroy, disable or add things from their callbacks, so the receivers are
// fixed first and each is checked again right before its call.
std::vector<Ref<Component>> Receivers(const GameObject& object) {
  std::vector<Ref<Component>> out;
  out.reserve(object.components().size());
  for (const auto& c : object.components()) out.emplace_back(c);
  return out;
}

// Calls `notify(component, other)` on every enabled component of the receiver's object, for as
// long as both colliders live: a notice may destroy either side.
template <class Notify>
void NotifyEach(const Ref<Collider>& receiver_side, const Ref<Collider>& other, Notify notify) {
  Collider* self = receiver_side.get();
  if (!self || !other) return;
  for (const Ref<Component>& r : Receivers(self->gameObject())) {
    Component* c = r.get();
    Collider* o = other.get();
    if (!o) return;
    if (c && c->IsActiveAndEnabled()) notify(*c, *o);
  }
}

void NotifyEnter(const Ref<Collider>& receiver_side, const Ref<Collider>& other) {
  NotifyEach(receiver_side, other, [](Component& c, Collider& o) { c.OnTriggerEnter(o); });
}

void NotifyExit(const Ref<Collider>& receiver_side, const Ref<Collider>& other) {
  NotifyEach(receiver_side, other, [](Component& c, Collider& o) {
    if (auto* listener = dynamic_cast<TriggerExitListener*>(&c)) listener->OnTriggerExit(o);
  });
}

}  // namespace

void PhysicsWorld::Step(float /*delta_seconds*/) {
  Impl& w = *impl_;
  w.SyncAll();
  // Keeps the broadphase trees balanced as objects move; no pairs are stored.
  w.broadphase.calculateOverlappingPairs(&w.dispatcher);

  decltype(w.touching) now;
  for (const auto& body : w.bodies) {
    if (!body->collider->isTrigger) continue;
    TriggerCollector collector(*body);
    w.world.contactTest(body->object.get(), collector);
    for (Collider::Body* other : collector.found)
      now.try_emplace({body->serial, other->serial}, Impl::Pair{body->owner, other->owner});
  }

  std::vector<Impl::Pair> exits;
  std::vector<Impl::Pair> enters;
  for (const auto& [key, pair] : w.touching)
    if (!now.contains(key)) exits.push_back(pair);
  for (const auto& [key, pair] : now)
    if (!w.touching.contains(key)) enters.push_back(pair);
  w.touching = std::move(now);

  for (const Impl::Pair& p : exits) {
    NotifyExit(p.trigger, p.other);
    NotifyExit(p.other, p.trigger);
  }
  for (const Impl::Pair& p : enters) {
    NotifyEnter(p.trigger, p.other);
    NotifyEnter(p.other, p.trigger);
  }
}

}  // namespace engine
