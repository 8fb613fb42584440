#include "engine/gl/sky_pass.h"

namespace engine::gl {

namespace {

// A single triangle that covers the screen; the fragment turns its position back into a view
// ray and shades the sky along it.
constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 0.999999, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(
in vec2 vNdc;

uniform mat4 uInvViewProj;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uFogColor;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uMoonDir;
uniform vec3 uMoonColor;
uniform float uStars;
uniform float uCloudCover;
uniform vec3 uCloudColor;
uniform vec2 uCloudOffset;
uniform float uLightning;
uniform float uTime;
uniform int uOctaves;

out vec4 fragColor;

float Hash(vec2 p) {
  p = fract(p * vec2(123.34, 456.21));
  p += dot(p, p + 45.32);
  return fract(p.x * p.y);
}

float Noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), u.x),
             mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), u.x), u.y);
}

float Fbm(vec2 p) {
  float v = 0.0;
  float a = 0.5;
  for (int i = 0; i < 5; ++i) {
    if (i >= uOctaves) break;
    v += a * Noise(p);
    p = p * 2.03 + vec2(17.1, 9.2);
    a *= 0.5;
  }
  return v;
}

// Stars on a grid of directions: one cell in sixty holds a star, placed and sized at random,
// twinkling slowly.
float Stars(vec3 dir) {
  vec2 grid = vec2(atan(dir.z, dir.x) * 160.0, dir.y * 260.0);
  vec2 cell = floor(grid);
  float h = Hash(cell);
  if (h < 0.983) return 0.0;
  vec2 at = vec2(Hash(cell + 7.1), Hash(cell + 3.7));
  float d = length(fract(grid) - at);
  float size = 0.12 + 0.18 * Hash(cell + 1.3);
  float twinkle = 0.75 + 0.25 * sin(uTime * (1.5 + 3.0 * h) + h * 40.0);
  return (1.0 - smoothstep(0.0, size, d)) * twinkle * (0.5 + 0.5 * fract(h * 97.0));
}

void main() {
  vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
  vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
  float up = dir.y;
  vec3 color = mix(uSkyHorizon, uSkyTop, pow(clamp(up, 0.0, 1.0), 0.6));

  if (uStars > 0.001 && up > 0.0) color += vec3(0.9, 0.92, 1.0) * Stars(dir) * uStars *
                                          smoothstep(0.0, 0.2, up);
  float s = max(dot(dir, uSunDir), 0.0);
  float disc = smoothstep(0.99955, 0.9997, s);
  color += uSunColor * (disc * 3.0 + pow(s, 200.0) * 0.35 + pow(s, 10.0) * 0.22);
  float m = max(dot(dir, uMoonDir), 0.0);
  float moon = smoothstep(0.99965, 0.9998, m);
  color += uMoonColor * (moon * 1.6 + pow(m, 80.0) * 0.12);
  // The discs glow in the bloom (alpha is the glowing share of the pixel).
  float glow = clamp(disc * dot(uSunColor, vec3(0.33)) + pow(s, 400.0) * 0.4 +
                     moon * 0.5 * dot(uMoonColor, vec3(0.33)), 0.0, 1.0);

  // A cloud layer 1500 m up, seen through the ray's crossing of it; the wind carries it.
  if (uCloudCover > 0.01 && up > 0.0) {
    float rise = max(up, 0.04);
    vec2 p = (dir.xz / rise * 1500.0 + uCloudOffset) * 0.0011;
    float n = Fbm(p);
    float threshold = mix(0.72, 0.28, uCloudCover);
    float density = smoothstep(threshold, threshold + 0.22, n) * smoothstep(0.0, 0.18, up);
    vec3 cloud = uCloudColor * (1.0 - 0.35 * smoothstep(threshold + 0.1, threshold + 0.45, n));
    // A thin rim where the sun shines through the edge of a cloud.
    cloud += uSunColor * pow(s, 8.0) * 0.25 * (1.0 - density);
    color = mix(color, cloud, density * 0.92);
    glow *= 1.0 - density;
  }

  // Towards and below the horizon the sky fades into the fog, so distant ground meets it.
  color = mix(uFogColor, color, smoothstep(-0.02, 0.12, up));
  color += vec3(0.65, 0.7, 0.85) * uLightning * (0.35 + 0.65 * clamp(up, 0.0, 1.0));
  fragColor = vec4(color, glow * smoothstep(-0.02, 0.12, up));
}
)";

Vec3 Rgb(const Color& c) {
  return {c.r, c.g, c.b};
}

}  // namespace

SkyPass::~SkyPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SkyPass::Init(GlslDialect dialect, std::string* error) {
  if (!program_.Build(ShaderPreamble(dialect) + kSkyVertex, ShaderPreamble(dialect) + kSkyFragment,
                      error))
    return false;
  glGenVertexArrays(1, &vao_);
  return true;
}

void SkyPass::Draw(const Environment& env, const glm::mat4& view_proj, int cloud_octaves) {
  // After the opaque world, only where nothing stands: the sky costs no pixel twice.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  program_.Use();
  program_.Set("uInvViewProj", glm::inverse(view_proj));
  program_.Set("uSkyTop", Rgb(env.skyTop));
  program_.Set("uSkyHorizon", Rgb(env.skyHorizon));
  program_.Set("uFogColor", Rgb(env.fogColor));
  program_.Set("uSunDir", glm::normalize(env.sunDirection));
  program_.Set("uSunColor", Rgb(env.sunColor));
  program_.Set("uMoonDir", glm::normalize(env.moonDirection));
  program_.Set("uMoonColor", Rgb(env.moonColor));
  program_.Set("uStars", env.starVisibility);
  program_.Set("uCloudCover", env.cloudCover);
  program_.Set("uCloudColor", Rgb(env.cloudColor));
  program_.Set("uCloudOffset", env.cloudOffset);
  program_.Set("uLightning", env.lightning);
  program_.Set("uTime", env.weatherTime);
  program_.Set("uOctaves", cloud_octaves);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
