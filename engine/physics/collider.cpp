// A collider joins the physics world while it is enabled on an active object.
#include "engine/engine.h"
#include "engine/physics/world_impl.h"

namespace engine {

void Collider::OnEnable() {
  engine().physics().Add(*this);
}

// Leaving goes through the body's own world, so a collider that outlives the world (engine
// shutdown) has nothing to leave.
void Collider::OnDisable() {
  if (body && body->world) body->world->Remove(*this);
}

void Collider::ShapeChanged() {
  if (body && body->world) body->world->MarkStale(body);
}

bool Collider::inWorld() const {
  return body && body->world;
}

void Collider::OnDestroy() {
  OnDisable();
}

}  // namespace engine
