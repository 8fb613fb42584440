#include "engine/render.h"

#include <algorithm>
#include <cmath>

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

float Camera::VerticalFieldOfView(float aspect) const {
  const float fov = std::clamp(fieldOfView, 1.f, 179.f);
  if (!(aspect > 0) || aspect >= 1) return fov;
  constexpr float kWidest = 110.f;  // beyond this the edges stretch more than they show
  const float wide = 2.f * glm::degrees(std::atan(std::tan(glm::radians(fov) / 2) / aspect));
  return std::min(wide, std::max(fov, kWidest));
}

Camera* Camera::Main() {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  for (Camera* c : e->live<Camera>().items())
    if (c->isMain && !c->gameObject().IsDestroyPending()) return c;
  return nullptr;
}

}  // namespace engine
