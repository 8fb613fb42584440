#include "kits/fps/tracer.h"

#include <algorithm>

#include "engine/engine.h"

namespace fps {

void Tracer::OnUpdate() {
  age_ += engine().time().deltaTime;
  if (age_ >= lifetime) {
    engine().Destroy(gameObject());
    return;
  }
  const engine::Vec3 span = to - from;
  const float length = glm::length(span);
  if (length < 1e-4f) return;
  const float dash = std::min(dashLength, length);
  // The dash's head runs from the muzzle to the end; its tail follows a dash behind.
  const float head = dash + (length - dash) * std::clamp(age_ / lifetime, 0.f, 1.f);
  const engine::Vec3 dir = span / length;
  transform().SetPosition(from + dir * (head - dash * 0.5f));
  transform().SetLocalScale({1, 1, dash});
}

}  // namespace fps
