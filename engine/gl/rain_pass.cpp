#include "engine/gl/rain_pass.h"

#include <algorithm>

namespace engine::gl {

namespace {

// Six vertices a drop: a quad along the streak, turned to face the eye.
constexpr const char* kRainVertex = R"(
uniform mat4 uViewProj;
uniform vec3 uEye;
uniform float uTime;
uniform vec2 uWind;
uniform int uDrops;

out float vAlong;
out float vFade;

const float kBox = 26.0;     // metres across, centred on the eye
const float kHeight = 18.0;  // metres from the lowest to the highest drop
const float kLength = 0.55;  // of a streak
const float kWidth = 0.011;  // half the width of a streak

vec3 Hash3(float n) {
  return fract(sin(vec3(n, n + 1.7, n + 3.1)) * vec3(43758.5453, 22578.1459, 19642.3490));
}

void main() {
  int drop = gl_VertexID / 6;
  int corner = gl_VertexID - drop * 6;
  vFade = 0.0;
  vAlong = 0.0;
  if (drop >= uDrops) {
    gl_Position = vec4(2.0, 2.0, 2.0, 1.0);  // outside the view: no drop
    return;
  }
  vec3 seed = Hash3(float(drop) * 1.37 + 0.5);
  float speed = 9.0 + 3.0 * seed.z;
  vec3 velocity = vec3(uWind.x * 0.6, -speed, uWind.y * 0.6);
  vec3 at = seed * vec3(kBox, kHeight, kBox) + velocity * uTime;
  // Wrap around the eye: a drop that leaves the box on one side comes back on the other.
  vec3 rel = mod(at - uEye + vec3(kBox, kHeight, kBox) * 0.5, vec3(kBox, kHeight, kBox)) -
             vec3(kBox, kHeight, kBox) * 0.5;
  rel.y += kHeight * 0.15;  // more of the box above the eye than below it
  vec3 top = uEye + rel;
  vec3 along = normalize(velocity) * kLength;
  vec3 side = normalize(cross(along, uEye - top)) * kWidth;
  bool bottom = corner == 2 || corner == 4 || corner == 5;
  bool right = corner == 1 || corner == 2 || corner == 4;
  vec3 p = top + (bottom ? along : vec3(0.0)) + (right ? side : -side);
  vAlong = bottom ? 1.0 : 0.0;
  float d = length(rel);
  // Drops right at the eye would fill the screen; far ones blur into the haze.
  vFade = smoothstep(1.2, 3.5, d) * (1.0 - smoothstep(kBox * 0.3, kBox * 0.5, d));
  gl_Position = uViewProj * vec4(p, 1.0);
}
)";

constexpr const char* kRainFragment = R"(
in float vAlong;
in float vFade;
uniform vec3 uColor;
uniform float uOpacity;
out vec4 fragColor;
void main() {
  fragColor = vec4(uColor, vFade * uOpacity * (0.25 + 0.75 * vAlong));
}
)";

Vec3 Rgb(const Color& c) {
  return {c.r, c.g, c.b};
}

}  // namespace

RainPass::~RainPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool RainPass::Init(GlslDialect dialect, std::string* error) {
  if (!program_.Build(ShaderPreamble(dialect) + kRainVertex,
                      ShaderPreamble(dialect) + kRainFragment, error))
    return false;
  glGenVertexArrays(1, &vao_);
  return true;
}

void RainPass::Draw(const Environment& env, const glm::mat4& view_proj, Vec3 eye) {
  const float rain = std::clamp(env.rain, 0.f, 1.f);
  const int drops = static_cast<int>(rain * kMaxDrops);
  if (drops <= 0) return;
  // The drops catch whatever light there is: the sky's, the sun's and the lightning's.
  const Vec3 light = Rgb(env.ambient) * 1.6f + Rgb(env.lightColor) * 0.35f +
                     Vec3{0.9f, 0.92f, 1.f} * env.lightning;
  const Vec3 color = glm::min(glm::mix(light, Vec3{0.8f, 0.84f, 0.9f}, 0.35f), Vec3{1.f});
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  program_.Use();
  program_.Set("uViewProj", view_proj);
  program_.Set("uEye", eye);
  program_.Set("uTime", env.weatherTime);
  program_.Set("uWind", env.wind);
  program_.Set("uDrops", drops);
  program_.Set("uColor", color);
  program_.Set("uOpacity", 0.3f + 0.25f * rain);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, drops * 6);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
