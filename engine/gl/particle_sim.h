#pragma once
// The particles' life on the CPU: what each kind looks like when it is born, how it flies (wind,
// buoyancy, gravity, drag), grows, fades and dies. The renderer feeds it the frame's bursts and
// emitters and draws what it holds; nothing here touches the game. Seeded, so a test sees the
// same particles every time.
#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/particles.h"

namespace engine::gl {

struct Particle {
  ParticleKind kind = ParticleKind::Fire;
  Vec3 position{0, 0, 0};
  Vec3 velocity{0, 0, 0};
  float age = 0, life = 1;
  float size = 0.1f, endSize = 0.1f;
  float spin = 0, spinRate = 0;
  Color color{1, 1, 1, 1}, endColor{1, 1, 1, 0};
  float gravity = 0;  // metres per second squared, up positive (smoke rises)
  float drag = 0;     // share of the velocity lost a second
  float windShare = 0;
  float stretch = 0;  // sparks streak along their flight
  bool additive = false;
};

// The record the particle pass uploads for one particle.
struct ParticleRecord {
  Vec4 position;  // xyz, half size
  Vec4 color;     // rgb, opacity
  Vec4 shape;     // spin, stretch, glow, softness
  Vec4 velocity;  // xyz, unused
};

class ParticleSim {
 public:
  static constexpr size_t kMaxParticles = 4000;

  explicit ParticleSim(uint32_t seed = 1) : state_(seed ? seed : 1) {}

  // `density` (the quality preset's share) thins every burst and stream.
  void Burst(const ParticleBurst& burst, float density);
  // A stream's particles for `dt` seconds at `rate` a second; `carry` keeps the fraction of a
  // particle owed to the next frame.
  void Stream(ParticleKind kind, Vec3 at, float radius, float rate, float scale, float dt,
              float density, float* carry);
  void Step(float dt, Vec2 wind);
  void Clear() { particles_.clear(); }

  const std::vector<Particle>& particles() const { return particles_; }
  // The live particles as the pass draws them, additive ones after the others.
  void Records(std::vector<ParticleRecord>* blended, std::vector<ParticleRecord>* additive) const;

 private:
  void Spawn(ParticleKind kind, Vec3 at, Vec3 direction, float scale);
  float Next();  // 0 .. 1
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
  Vec3 Spread(Vec3 direction, float cone);

  std::vector<Particle> particles_;
  uint32_t state_;
};

}  // namespace engine::gl
