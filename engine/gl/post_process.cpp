/*
 * Makes the bloom from the scene and then lays scene, bloom and screen effects into the final
 * picture. Bloom passes its image from half_a_ to half_b_ and back, so a target is never read
 * while it is drawn to, and the result ends in half_a_ for Composite. Bloom leaves its own
 * framebuffer bound, so the caller has to bind the destination before Composite.
 */
#include "engine/gl/post_process.h"

#include <algorithm>

namespace engine::gl {

namespace {
constexpr float kBloomStrength = 1.4f;
}

PostProcess::~PostProcess() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool PostProcess::Init(GlslDialect dialect, std::string* error) {
  const std::string vs = FullScreenVertexShader(dialect);
  if (!extract_.Build(vs, BloomExtractShader(dialect), error) ||
      !blur_.Build(vs, BlurShader(dialect), error) ||
      !composite_.Build(vs, CompositeShader(dialect), error))
    return false;
  glGenVertexArrays(1, &vao_);
  // Uniforms belong to the program in use, hence Use before Set. The units match the Bind(0) and
  // Bind(1) calls below.
  for (GlProgram* p : {&extract_, &blur_, &composite_}) {
    p->Use();
    p->Set("uScene", 0);
    p->Set("uSource", 0);
    p->Set("uBloom", 1);
  }
  return true;
}

void PostProcess::FullScreen() {
  // No attributes are set up, so the vertex shader has to make the three corners itself; the empty
  // vertex array is there because core profiles refuse to draw without one.
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void PostProcess::Bloom(const ColorTarget& scene) {
  // A 1920 x 1080 scene gives 480 x 270; the floor of 1 keeps tiny scenes from asking for an empty
  // target.
  const int w = std::max(scene.width() / 4, 1), h = std::max(scene.height() / 4, 1);
  if (!half_a_.Resize(w, h, false) || !half_b_.Resize(w, h, false)) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glViewport(0, 0, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, half_a_.framebuffer());
  extract_.Use();
  extract_.Set("uTexel", Vec2{1.f / static_cast<float>(scene.width()),
                              1.f / static_cast<float>(scene.height())});
  scene.Bind(0);
  FullScreen();
  blur_.Use();
  glBindFramebuffer(GL_FRAMEBUFFER, half_b_.framebuffer());
  blur_.Set("uStep", Vec2{1.f / static_cast<float>(w), 0});
  half_a_.Bind(0);
  FullScreen();
  glBindFramebuffer(GL_FRAMEBUFFER, half_a_.framebuffer());
  blur_.Set("uStep", Vec2{0, 1.f / static_cast<float>(h)});
  half_b_.Bind(0);
  FullScreen();
}

void PostProcess::Composite(const ColorTarget& scene, bool bloom, const ScreenEffects& effects,
                            int width, int height) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glViewport(0, 0, width, height);
  composite_.Use();
  scene.Bind(0);
  const bool with_bloom = bloom && half_a_.width() > 0;
  if (with_bloom) half_a_.Bind(1);
  composite_.Set("uBloomStrength", with_bloom ? kBloomStrength : 0.f);
  composite_.Set("uHurt", std::clamp(effects.hurt, 0.f, 1.f));
  composite_.Set("uHurtFrom", effects.hurtFrom);
  composite_.Set("uDesaturate", std::clamp(effects.desaturate, 0.f, 1.f));
  // A window of zero height would otherwise divide by zero.
  composite_.Set("uAspect", static_cast<float>(width) / static_cast<float>(std::max(height, 1)));
  FullScreen();
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::gl
