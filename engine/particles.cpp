#include "engine/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {

void ParticleEmitter::OnEnable() {
  engine().live<ParticleEmitter>().Add(*this);
}
void ParticleEmitter::OnDisable() {
  engine().live<ParticleEmitter>().Remove(*this);
}

void Particles::Burst(ParticleKind kind, Vec3 position, Vec3 direction, int count, float scale) {
  if (count <= 0 || queue_.size() >= kMaxQueued) return;
  if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z))
    return;
  const float length = glm::length(direction);
  const Vec3 dir = length > 1e-6f && std::isfinite(length) ? direction / length : Vec3{0, 1, 0};
  queue_.push_back({kind, position, dir, std::min(count, kMaxBurstCount),
                    std::clamp(std::isfinite(scale) ? scale : 1.f, 0.05f, 10.f)});
}

std::vector<ParticleBurst> Particles::Take() {
  std::vector<ParticleBurst> out;
  out.swap(queue_);
  return out;
}

}  // namespace engine
