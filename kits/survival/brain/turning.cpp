#include "kits/survival/brain/turning.h"

#include <algorithm>
#include <cmath>

#include "engine/transform.h"

namespace survival {

namespace {
bool Flat(const engine::Vec3& v, engine::Vec3* out) {
  const engine::Vec3 flat{v.x, 0, v.z};
  if (glm::length(flat) < 1e-5f) return false;
  *out = glm::normalize(flat);
  return true;
}
}  // namespace

void TurnTowards(engine::Transform& transform, const engine::Vec3& point, float share) {
  engine::Vec3 way;
  if (!Flat(point - transform.position(), &way)) return;
  const engine::Quat goal = engine::LookRotation(way, engine::kUp);
  transform.SetRotation(glm::slerp(transform.rotation(), goal, std::clamp(share, 0.f, 1.f)));
}

float AngleTo(const engine::Transform& transform, const engine::Vec3& point) {
  engine::Vec3 way, forward;
  if (!Flat(point - transform.position(), &way) || !Flat(transform.forward(), &forward)) return 0;
  return glm::degrees(std::acos(std::clamp(glm::dot(way, forward), -1.f, 1.f)));
}

}  // namespace survival
