#pragma once
// Falling rain around the camera: thin streaks in a box that follows the eye and wraps, so the
// drops stay put in the world as the player walks and never run out. Drawn after the world,
// depth-tested against it and blended, with as many drops as the environment's rain asks for.
// Needs a current GL context.
#include <string>

#include "engine/gl/gl_api.h"
#include "engine/gl/gl_program.h"
#include "engine/gl/shader_sources.h"
#include "engine/render.h"

namespace engine::gl {

class RainPass {
 public:
  RainPass() = default;
  ~RainPass();
  RainPass(const RainPass&) = delete;
  RainPass& operator=(const RainPass&) = delete;

  bool Init(GlslDialect dialect, std::string* error);
  // Nothing when the environment is dry. Leaves blending off and depth writes on.
  void Draw(const Environment& env, const glm::mat4& view_proj, Vec3 eye);

  static constexpr int kMaxDrops = 4500;

 private:
  GlProgram program_;
  GLuint vao_ = 0;  // the vertices come from gl_VertexID
};

}  // namespace engine::gl
