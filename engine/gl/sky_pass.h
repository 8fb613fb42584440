#pragma once
// The sky behind the world: the gradient from horizon to zenith, sun and moon discs, stars at
// night, a layer of drifting clouds and the glare of lightning, all computed per pixel from the
// environment on one screen-filling triangle. Needs a current GL context.
#include <string>

#include "engine/gl/gl_api.h"
#include "engine/gl/gl_program.h"
#include "engine/gl/shader_sources.h"
#include "engine/render.h"

namespace engine::gl {

class SkyPass {
 public:
  SkyPass() = default;
  ~SkyPass();
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;

  bool Init(GlslDialect dialect, std::string* error);
  // Fills the screen behind everything drawn so far (depth test on, no depth write), with
  // `cloud_octaves` of detail in the clouds; leaves blending off.
  void Draw(const Environment& env, const glm::mat4& view_proj, int cloud_octaves = 5);

 private:
  GlProgram program_;
  GLuint vao_ = 0;  // the vertices come from gl_VertexID
};

}  // namespace engine::gl
