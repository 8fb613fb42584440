/*
 * Turns the engine's bursts and live emitters into simulated particles, then draws them as
 * instanced quads. Init must succeed first, since it builds the program and the buffers. Update
 * feeds and steps the simulation once per frame; Draw only reads it, so it can run for several
 * views of the same frame. The six quad corners stay fixed while both draws refill one instance
 * buffer, so each upload has to come right before its own draw.
 */
#include "engine/gl/particle_pass.h"

#include <cstddef>

#include "engine/engine.h"
#include "engine/particles.h"

namespace engine::gl {

ParticlePass::~ParticlePass() {
  if (instances_) glDeleteBuffers(1, &instances_);
  if (quad_) glDeleteBuffers(1, &quad_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool ParticlePass::Init(GlslDialect dialect, std::string* error) {
  if (!program_.Build(ParticleVertexShader(dialect), ParticleFragmentShader(dialect), error))
    return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &quad_);
  glGenBuffers(1, &instances_);
  glBindVertexArray(vao_);
  const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
  glBindBuffer(GL_ARRAY_BUFFER, quad_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // Slots 1 to 4 read the record's four Vec4s at offsets 0, 16, 32 and 48, and the divisor of 1
  // moves them on once per quad instead of once per corner. A change to the layout of
  // ParticleRecord must be matched here.
  for (GLuint i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(1 + i);
    glVertexAttribDivisor(1 + i, 1);
    glVertexAttribPointer(1 + i, i == 3 ? 3 : 4, GL_FLOAT, GL_FALSE, sizeof(ParticleRecord),
                          reinterpret_cast<const void*>(i * sizeof(Vec4)));
  }
  glBindVertexArray(0);
  return true;
}

void ParticlePass::Update(Engine& engine, float density) {
  const unsigned long long frame = engine.time().frameCount;
  if (frame == frame_) return;
  frame_ = frame;
  const float dt = engine.time().deltaTime;
  for (const ParticleBurst& burst : engine.particles().Take()) sim_.Burst(burst, density);
  // Rebuilt from the emitters streamed this frame, so destroyed or disabled ones drop out at the
  // swap. The pointers serve only as keys and are not followed.
  std::map<const ParticleEmitter*, float> carry;
  for (ParticleEmitter* e : engine.live<ParticleEmitter>().items()) {
    if (e->gameObject().IsDestroyPending() || !e->enabled()) continue;
    float owed = carry_.count(e) ? carry_[e] : 0.f;
    const Vec3 at = Vec3(e->transform().LocalToWorld() * Vec4(e->offset, 1.f));
    sim_.Stream(e->kind, at, e->radius, e->rate, e->scale, dt, density, &owed);
    carry[e] = owed;
  }
  carry_.swap(carry);
  sim_.Step(dt, engine.environment().wind);
}

// Gives the same buffer name new storage, so the attribute pointers set in Init stay valid.
void ParticlePass::Upload(const std::vector<ParticleRecord>& records) {
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(records.size() * sizeof(ParticleRecord)),
               records.data(), GL_STREAM_DRAW);
}

void ParticlePass::Draw(const glm::mat4& view_proj, Vec3 eye, const Quat& eye_rotation) {
  if (sim_.particles().empty()) return;
  blended_.clear();
  additive_.clear();
  sim_.Records(&blended_, &additive_);
  glEnable(GL_DEPTH_TEST);
  // The scene still hides particles behind it, but without depth writes overlapping quads do not
  // cut holes in one another.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  program_.Use();
  program_.Set("uViewProj", view_proj);
  program_.Set("uEye", eye);
  program_.Set("uRight", eye_rotation * Vec3{1, 0, 0});
  program_.Set("uUp", eye_rotation * Vec3{0, 1, 0});
  glBindVertexArray(vao_);
  if (!blended_.empty()) {
    // Smoke over the scene; the glow already in the picture stays.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    program_.Set("uAdditive", 0);
    Upload(blended_);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(blended_.size()));
  }
  if (!additive_.empty()) {
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ONE);
    program_.Set("uAdditive", 1);
    Upload(additive_);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(additive_.size()));
  }
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace engine::gl
