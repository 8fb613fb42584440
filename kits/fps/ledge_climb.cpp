#include "kits/fps/ledge_climb.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics.h"
#include "engine/transform.h"

namespace fps {

namespace {
float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}
}  // namespace

void LedgeClimb::OnTriggerEnter(engine::Collider& other) {
  if (climbing_ || !other.gameObject().GetComponent<engine::CharacterController>()) return;
  StartRoutine(Climb(engine::Ref<engine::GameObject>(other.gameObject())));
}

engine::Routine LedgeClimb::Climb(engine::Ref<engine::GameObject> who) {
  climbing_ = true;
  const engine::Vec3 start = who->transform().position();
  engine::Vec3 ahead = transform().forward();
  ahead.y = 0;
  ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : engine::kForward;
  // A hair above the top, so the character lands on it rather than in it.
  const float top = transform().position().y + topHeight + 0.05f;
  float t = 0;
  while (t < climbSeconds) {
    co_await engine::NextFrame{};
    engine::GameObject* o = who.get();
    if (!o) break;
    t += engine().time().deltaTime;
    // Up the face first, then over the edge.
    const float u = std::min(t / climbSeconds, 1.f);
    const float rise = Smooth(0.f, 0.65f, u);
    const float over = Smooth(0.5f, 1.f, u);
    o->transform().SetPosition(engine::Vec3{start.x, start.y + (top - start.y) * rise, start.z} +
                               ahead * (inset * over));
  }
  climbing_ = false;
}

}  // namespace fps
