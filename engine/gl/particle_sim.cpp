/*
 * Holds the live particles in one vector and carries them from birth to draw records. Burst and
 * Stream decide how many to make, and both go through Spawn, which fills in the look and flight of
 * the kind. Step then ages, moves and removes them, and Records blends each one's start and end
 * values by its age. All chance comes from one generator state, so an added, dropped or reordered
 * draw changes every particle born after it.
 */
#include "engine/gl/particle_sim.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

namespace {
constexpr float kTau = 6.2831853f;
}

// A 32-bit xorshift, which would stay at zero for good if its state were zero; the constructor
// therefore turns seed 0 into 1. The low 24 bits fit a float exactly, and both 0 and 1 can come
// out. From state 1 the next state is 270369, giving about 0.016.
float ParticleSim::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ & 0xffffffu) / static_cast<float>(0xffffff);
}

// Picks a point on a disc of radius `cone` set across the tip of the unit direction, so `cone` is
// a tangent and not an angle: 0.9 allows up to about 42 degrees off the axis. A direction of
// almost no length becomes straight up.
Vec3 ParticleSim::Spread(Vec3 direction, float cone) {
  const Vec3 d = glm::length(direction) > 1e-6f ? glm::normalize(direction) : Vec3{0, 1, 0};
  // Crossing a nearly vertical direction with the up axis would give almost nothing to normalize,
  // so those use the x axis.
  const Vec3 helper = std::abs(d.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
  const Vec3 u = glm::normalize(glm::cross(d, helper)), v = glm::cross(d, u);
  const float a = Range(0, kTau), r = cone * std::sqrt(Next());
  return glm::normalize(d + (u * std::cos(a) + v * std::sin(a)) * r);
}

void ParticleSim::Spawn(ParticleKind kind, Vec3 at, Vec3 direction, float scale) {
  // At the cap the new particle is dropped and the old ones live on; no random number is drawn for
  // it.
  if (particles_.size() >= kMaxParticles) return;
  Particle p;
  p.kind = kind;
  p.position = at;
  p.spin = Range(0, kTau);
  switch (kind) {
    case ParticleKind::Fire:
      p.velocity = Vec3{Range(-0.15f, 0.15f), Range(0.6f, 1.2f), Range(-0.15f, 0.15f)} * scale;
      p.life = Range(0.45f, 0.85f);
      p.size = Range(0.16f, 0.26f) * scale;
      p.endSize = 0.04f * scale;
      p.color = {1.f, Range(0.55f, 0.75f), 0.2f, 0.9f};
      p.endColor = {0.9f, 0.18f, 0.05f, 0.f};
      p.gravity = 1.5f;
      p.drag = 0.8f;
      p.windShare = 0.15f;
      p.spinRate = Range(-2.f, 2.f);
      p.additive = true;
      break;
    case ParticleKind::Smoke:
      p.velocity = Vec3{Range(-0.1f, 0.1f), Range(0.4f, 0.8f), Range(-0.1f, 0.1f)} * scale;
      p.life = Range(2.8f, 4.5f);
      p.size = Range(0.2f, 0.35f) * scale;
      p.endSize = Range(1.1f, 1.6f) * scale;
      p.color = {0.32f, 0.31f, 0.3f, 0.32f};
      p.endColor = {0.55f, 0.55f, 0.56f, 0.f};
      p.gravity = 0.25f;
      p.drag = 0.35f;
      p.windShare = 0.7f;
      p.spinRate = Range(-0.4f, 0.4f);
      break;
    case ParticleKind::Embers:
      p.velocity = Vec3{Range(-0.3f, 0.3f), Range(0.8f, 1.8f), Range(-0.3f, 0.3f)} * scale;
      p.life = Range(1.2f, 2.2f);
      p.size = p.endSize = Range(0.02f, 0.035f) * scale;
      p.color = {1.f, 0.6f, 0.2f, 1.f};
      p.endColor = {1.f, 0.25f, 0.05f, 0.f};
      p.gravity = 0.6f;
      p.drag = 0.6f;
      p.windShare = 0.6f;
      p.additive = true;
      break;
    case ParticleKind::Sparks: {
      const float speed = Range(3.f, 7.f) * scale;
      p.velocity = Spread(direction, 0.9f) * speed;
      p.life = Range(0.18f, 0.4f);
      p.size = p.endSize = Range(0.012f, 0.02f) * scale;
      p.color = {1.f, 0.9f, 0.55f, 1.f};
      p.endColor = {1.f, 0.45f, 0.1f, 0.f};
      p.gravity = -9.f;
      p.drag = 1.5f;
      p.stretch = 4.f;
      p.additive = true;
      break;
    }
    case ParticleKind::Dust: {
      p.velocity = Spread(direction, 1.2f) * Range(0.6f, 1.6f) * scale;
      p.life = Range(0.7f, 1.3f);
      p.size = Range(0.06f, 0.12f) * scale;
      p.endSize = Range(0.35f, 0.55f) * scale;
      p.color = {0.55f, 0.48f, 0.38f, 0.55f};
      p.endColor = {0.6f, 0.55f, 0.46f, 0.f};
      p.gravity = -0.6f;
      p.drag = 2.5f;
      p.windShare = 0.4f;
      p.spinRate = Range(-1.f, 1.f);
      break;
    }
    case ParticleKind::Blood:
    case ParticleKind::Sap: {
      p.velocity = Spread(direction, 0.8f) * Range(1.5f, 3.5f) * scale;
      p.life = Range(0.35f, 0.7f);
      p.size = Range(0.03f, 0.06f) * scale;
      p.endSize = p.size * 0.6f;
      p.color = kind == ParticleKind::Blood ? Color{0.55f, 0.03f, 0.03f, 0.95f}
                                            : Color{0.62f, 0.48f, 0.12f, 0.9f};
      // Only the opacity changes over the life, so the drop keeps its hue as it fades.
      p.endColor = p.color;
      p.endColor.a = 0;
      p.gravity = -9.f;
      p.drag = 0.6f;
      break;
    }
    case ParticleKind::Splash: {
      // Water always leaps upwards; the caller's direction is not used for this kind.
      p.velocity = Spread({0, 1, 0}, 0.6f) * Range(1.5f, 3.f) * scale;
      p.life = Range(0.4f, 0.7f);
      p.size = Range(0.04f, 0.08f) * scale;
      p.endSize = p.size * 1.8f;
      p.color = {0.85f, 0.92f, 1.f, 0.7f};
      p.endColor = {0.85f, 0.92f, 1.f, 0.f};
      p.gravity = -9.f;
      p.drag = 0.8f;
      break;
    }
  }
  particles_.push_back(p);
}

void ParticleSim::Burst(const ParticleBurst& burst, float density) {
  // Rounded up, so a small burst keeps at least one particle at any density above zero: 3 at
  // density 0.5 gives 1.5, hence 2.
  const int count =
      static_cast<int>(std::ceil(static_cast<float>(burst.count) * std::clamp(density, 0.f, 1.f)));
  for (int i = 0; i < count; ++i) Spawn(burst.kind, burst.position, burst.direction, burst.scale);
}

void ParticleSim::Stream(ParticleKind kind, Vec3 at, float radius, float rate, float scale,
                         float dt, float density, float* carry) {
  // At 30 a second and a dt of 0.05 a frame owes 1.5: one particle is born and 0.5 is carried, so
  // the next frame owes 2 and makes two. With a null `carry` the fraction is lost.
  float owed = (carry ? *carry : 0.f) + std::max(rate, 0.f) * std::clamp(density, 0.f, 1.f) * dt;
  // A long stall (a paused game) does not come back as a flood.
  owed = std::min(owed, 64.f);
  while (owed >= 1.f) {
    owed -= 1.f;
    // The square root spreads births evenly over the disc's area; a plain random radius would
    // crowd them at the centre.
    const float a = Range(0, kTau), r = radius * std::sqrt(Next());
    Spawn(kind, at + Vec3{std::cos(a) * r, 0, std::sin(a) * r}, {0, 1, 0}, scale);
  }
  if (carry) *carry = owed;
}

void ParticleSim::Step(float dt, Vec2 wind) {
  if (dt <= 0) return;
  const Vec3 wind3{wind.x, 0, wind.y};
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y += p.gravity * dt;
    // Held at zero so that a long step cannot reverse the flight: dust with drag 2.5 over 0.5 s
    // would otherwise get a factor of -0.25.
    p.velocity *= std::max(0.f, 1.f - p.drag * dt);
    // Moves the velocity part of the way to the wind's, never past it. The wind has no vertical
    // part, so this also slows rising and falling.
    p.velocity += (wind3 - p.velocity) * std::min(1.f, p.windShare * dt);
    p.position += p.velocity * dt;
    p.spin += p.spinRate * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.life; }),
                   particles_.end());
}

void ParticleSim::Records(std::vector<ParticleRecord>* blended,
                          std::vector<ParticleRecord>* additive) const {
  for (const Particle& p : particles_) {
    // Runs from 0 at birth to 1 at the end of life; size and colour follow it in a straight line.
    // With life 0.5 and age 0.025 it is 0.05, and the fade-in below gives half the opacity.
    const float t = std::clamp(p.age / std::max(p.life, 1e-3f), 0.f, 1.f);
    const float size = p.size + (p.endSize - p.size) * t;
    const Color c{
        p.color.r + (p.endColor.r - p.color.r) * t, p.color.g + (p.endColor.g - p.color.g) * t,
        p.color.b + (p.endColor.b - p.color.b) * t, p.color.a + (p.endColor.a - p.color.a) * t};
    // Fade in over the first tenth of a life, so nothing pops into being.
    const float in = std::min(1.f, t * 10.f);
    ParticleRecord r;
    r.position = {p.position.x, p.position.y, p.position.z, size};
    r.color = {c.r, c.g, c.b, c.a * in};
    r.shape = {p.spin, p.stretch, p.additive ? 1.f : 0.f,
               p.kind == ParticleKind::Sparks ? 0.3f : 1.f};
    r.velocity = {p.velocity.x, p.velocity.y, p.velocity.z, 0};
    (p.additive ? additive : blended)->push_back(r);
  }
}

}  // namespace engine::gl
