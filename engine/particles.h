#pragma once
// Short-lived specks of fire, smoke, sparks, dust, blood and sap. Game code asks for them; the
// window's renderer simulates and draws them (they change nothing in the game, so headless runs
// only let the requests go). Two ways in: an emitter on an object that keeps a stream going (a
// campfire's flames and smoke), and a one-off burst at a point (a shot's sparks, a hit's blood).
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

enum class ParticleKind { Fire, Smoke, Sparks, Dust, Blood, Sap, Embers, Splash };

struct ParticleBurst {
  ParticleKind kind = ParticleKind::Sparks;
  Vec3 position{0, 0, 0};
  Vec3 direction{0, 1, 0};  // the way they fly (a surface's normal, a shot's way back)
  int count = 8;
  float scale = 1.f;  // size and speed
};

// A stream of particles from the object's position (plus `offset`), spread over a disc of
// `radius`, at `rate` a second (before the quality preset's share).
class ParticleEmitter : public Component {
 public:
  ParticleKind kind = ParticleKind::Fire;
  float rate = 20.f;
  float scale = 1.f;
  float radius = 0.2f;
  Vec3 offset{0, 0, 0};

  void OnEnable() override;
  void OnDisable() override;
};

// The engine's queue of bursts asked for this frame: the renderer takes them when it draws; what
// nobody took is dropped at the end of the frame.
class Particles {
 public:
  static constexpr int kMaxBurstCount = 64;  // particles one burst may ask for
  static constexpr size_t kMaxQueued = 256;  // bursts a frame; more are dropped

  void Burst(ParticleKind kind, Vec3 position, Vec3 direction, int count, float scale = 1.f);
  // The bursts asked for since the last take, oldest first.
  std::vector<ParticleBurst> Take();
  size_t queued() const { return queue_.size(); }
  void Clear() { queue_.clear(); }

 private:
  std::vector<ParticleBurst> queue_;
};

}  // namespace engine
