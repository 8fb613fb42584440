#include "engine/gl/scene_lighting.h"

#include <algorithm>

namespace engine::gl {

namespace {
Vec3 Rgb(const Color& c) {
  return {c.r, c.g, c.b};
}
constexpr Vec3 kFlash{0.7f, 0.75f, 0.9f};
}  // namespace

Vec3 FogColorNow(const Environment& env) {
  return Rgb(env.fogColor) + kFlash * (0.5f * std::clamp(env.lightning, 0.f, 1.f));
}

void SetSceneLighting(GlProgram& program, const Environment& env) {
  const float flash = std::clamp(env.lightning, 0.f, 1.f);
  const float length = glm::length(env.lightDirection);
  program.Set("uSunDir", length > 1e-6f ? env.lightDirection / length : Vec3{0, 1, 0});
  program.Set("uSunColor", Rgb(env.lightColor));
  program.Set("uAmbient", Rgb(env.ambient) + kFlash * flash);
  program.Set("uFogColor", FogColorNow(env));
  program.Set("uFogDensity", std::max(env.fogDensity, 0.f));
  program.Set("uWetness", std::clamp(env.wetness, 0.f, 1.f));
  program.Set("uSheenColor", Rgb(env.skyHorizon));
}

}  // namespace engine::gl
