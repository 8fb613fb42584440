#pragma once
// The particles drawn as camera-facing quads, one instanced draw for smoke, dust and drops and
// one for fire, embers and sparks (added light, which keeps its glow for the bloom). The pass
// owns the simulation: each frame it takes the engine's bursts and its emitters' streams, steps
// the particles on game time and draws them. Needs a current GL context.
#include <map>
#include <string>
#include <vector>

#include "engine/gl/gl_program.h"
#include "engine/gl/particle_sim.h"
#include "engine/gl/shader_sources.h"

namespace engine {
class Engine;
class ParticleEmitter;
}  // namespace engine

namespace engine::gl {

class ParticlePass {
 public:
  ParticlePass() = default;
  ~ParticlePass();
  ParticlePass(const ParticlePass&) = delete;
  ParticlePass& operator=(const ParticlePass&) = delete;

  bool Init(GlslDialect dialect, std::string* error);
  // Takes the frame's bursts and streams and moves everything on by the frame's game time; a
  // second call in the same frame (a screenshot) changes nothing.
  void Update(Engine& engine, float density);
  void Draw(const glm::mat4& view_proj, Vec3 eye, const Quat& eye_rotation);
  size_t count() const { return sim_.particles().size(); }

 private:
  void Upload(const std::vector<ParticleRecord>& records);
  GlProgram program_;
  GLuint vao_ = 0, quad_ = 0, instances_ = 0;
  ParticleSim sim_;
  std::map<const ParticleEmitter*, float> carry_;
  unsigned long long frame_ = ~0ull;
  std::vector<ParticleRecord> blended_, additive_;
};

}  // namespace engine::gl
