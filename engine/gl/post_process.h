#pragma once
// From the world drawn at its render scale to the window: the bloom (the glowing share of each
// pixel, shrunk to a quarter and blurred) and the final picture with the screen's effects (the
// wound's red edges towards the hit, low health's grey, the corners' frame). Needs a current GL
// context.
#include <string>

#include "engine/gl/gl_program.h"
#include "engine/gl/gl_targets.h"
#include "engine/gl/shader_sources.h"
#include "engine/render.h"

namespace engine::gl {

class PostProcess {
 public:
  PostProcess() = default;
  ~PostProcess();
  PostProcess(const PostProcess&) = delete;
  PostProcess& operator=(const PostProcess&) = delete;

  bool Init(GlslDialect dialect, std::string* error);
  // Blurs the glow of `scene` into the bloom targets.
  void Bloom(const ColorTarget& scene);
  // Draws `scene` (and the bloom, when `bloom` is on) into the bound framebuffer over
  // `width` x `height` pixels.
  void Composite(const ColorTarget& scene, bool bloom, const ScreenEffects& effects, int width,
                 int height);

 private:
  void FullScreen();
  GlProgram extract_, blur_, composite_;
  ColorTarget half_a_, half_b_;
  GLuint vao_ = 0;
};

}  // namespace engine::gl
