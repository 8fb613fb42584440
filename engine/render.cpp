#include "engine/render.h"

#include "engine/engine.h"

namespace engine {

void MeshRenderer::OnEnable() {
  engine().live<MeshRenderer>().Add(*this);
}
void MeshRenderer::OnDisable() {
  engine().live<MeshRenderer>().Remove(*this);
}

void InstanceGroup::OnEnable() {
  engine().live<InstanceGroup>().Add(*this);
}
void InstanceGroup::OnDisable() {
  engine().live<InstanceGroup>().Remove(*this);
}

void Camera::OnEnable() {
  engine().live<Camera>().Add(*this);
}
void Camera::OnDisable() {
  engine().live<Camera>().Remove(*this);
}

Camera* Camera::Main() {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  for (Camera* c : e->live<Camera>().items())
    if (c->isMain && !c->gameObject().IsDestroyPending()) return c;
  return nullptr;
}

}  // namespace engine
