#include "engine/gl/shader_sources.h"

namespace engine::gl {

namespace {

// Lighting and fog shared by every lit surface: a sun (or moon), a sky-and-ground ambient and
// squared exponential fog over the distance to the eye. Rain darkens what faces the sky and
// gives it a sheen of the sky and the light.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;

uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;

out vec3 vWorldPos;
out vec3 vNormal;
out vec3 vColor;
out vec3 vLocalPos;

void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPos = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vColor = aColor;
  vLocalPos = aPosition;
  gl_Position = uViewProj * world;
}
)";

constexpr const char* kMeshFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec3 vColor;
in vec3 vLocalPos;

uniform vec4 uColor;
uniform int uEmissive;
uniform int uPattern;      // 0 plain, 1 bands, 2 checks, 3 spots
uniform vec3 uPatternTint; // colour of the pattern's second tone
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uEye;
uniform float uWetness;
uniform vec3 uSheenColor;

out vec4 fragColor;

vec3 Pattern(vec3 base) {
  if (uPattern == 1) {
    float band = step(0.5, fract(vLocalPos.y * 4.0));
    return mix(base, uPatternTint, band);
  }
  if (uPattern == 2) {
    vec3 c = floor(vWorldPos * 1.0);
    float check = mod(c.x + c.y + c.z, 2.0);
    return mix(base, uPatternTint, check * 0.5);
  }
  if (uPattern == 3) {
    vec2 cell = fract(vLocalPos.xz * 3.0 + vLocalPos.y * 2.0) - 0.5;
    float spot = 1.0 - step(0.18, length(cell));
    return mix(base, uPatternTint, spot);
  }
  return base;
}

void main() {
  vec3 base = Pattern(uColor.rgb) * vColor;
  vec3 lit;
  float fogScale = 1.0;
  if (uEmissive != 0) {
    lit = base;
    fogScale = 0.5;  // markers stay visible further out
  } else {
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uEye - vWorldPos);
    float wet = uWetness * smoothstep(0.45, 0.85, n.y);  // rain lies on what faces the sky
    base *= 1.0 - 0.42 * wet;
    float diffuse = max(dot(n, uSunDir), 0.0);
    float sky = 0.65 + 0.35 * n.y;  // more ambient from the sky than from the ground
    // A faint light from the eye keeps the side facing the player from going black at night.
    float fill = 0.12 * max(dot(n, toEye), 0.0);
    lit = base * (uAmbient * sky + uSunColor * diffuse + vec3(fill));
    if (wet > 0.0) {
      float glint = pow(max(dot(n, normalize(toEye + uSunDir)), 0.0), 48.0);
      float grazing = pow(1.0 - max(dot(n, toEye), 0.0), 4.0);
      lit += (uSunColor * glint * 0.5 + uSheenColor * grazing * 0.3) * wet;
    }
  }
  float d = length(vWorldPos - uEye) * uFogDensity * fogScale;
  float fog = clamp(exp(-d * d), 0.0, 1.0);
  fragColor = vec4(mix(uFogColor, lit, fog), uColor.a);
}
)";

std::string Join(GlslDialect dialect, const char* body) {
  return ShaderPreamble(dialect) + body;
}

}  // namespace

std::string ShaderPreamble(GlslDialect dialect) {
  if (dialect == GlslDialect::Es300)
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  return "#version 330 core\n";
}

const char* ImGuiGlslVersion(GlslDialect dialect) {
  return dialect == GlslDialect::Es300 ? "#version 300 es" : "#version 330 core";
}

std::string MeshVertexShader(GlslDialect dialect) {
  return Join(dialect, kMeshVertex);
}
std::string MeshFragmentShader(GlslDialect dialect) {
  return Join(dialect, kMeshFragment);
}

}  // namespace engine::gl
