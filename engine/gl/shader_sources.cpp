#include "engine/gl/shader_sources.h"

namespace engine::gl {

namespace {

// Shared by the lit pass and the depth pass: the instance's matrix, the wind in plants, the
// shrink of far instances, the waves of water, and (for the lit pass) the texture coordinates
// of each surface.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
layout(location = 3) in vec4 aAux;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;    // the renderer's look, for the parts that take it
layout(location = 9) in vec4 iTint;     // over every part; w: the instance's own phase
layout(location = 10) in vec4 iSurface; // look's surface layer, texture scale, shine, glow
layout(location = 11) in vec4 iFlash;   // hit flash colour and amount

uniform mat4 uViewProj;
uniform vec3 uEye;
uniform float uTime;
uniform vec2 uWind;
uniform float uSway;     // how far this batch bends in the wind
uniform float uFadeEnd;  // metres from the eye where an instance has shrunk away (0: never)
uniform int uSurfaceKind;  // 0 mesh, 1 terrain, 2 water

out vec3 vWorldPos;
out vec3 vNormal;
out vec3 vObjPos;  // in the object's own metres, for its texture
out vec4 vColor;
out vec4 vSplat;
flat out vec4 vSurface;  // layer, shine, glow, texture scale
flat out vec4 vFlash;

// Three travelling waves: the river's moving surface.
float Wave(vec2 p, float t, out vec2 slope) {
  vec2 d1 = vec2(0.8, 0.6), d2 = vec2(-0.5, 0.85), d3 = vec2(0.95, -0.3);
  float a1 = 0.06, a2 = 0.035, a3 = 0.02;
  float k1 = 0.9, k2 = 1.7, k3 = 3.1;
  float p1 = dot(d1, p) * k1 + t * 1.3, p2 = dot(d2, p) * k2 + t * 1.9, p3 = dot(d3, p) * k3 + t * 2.7;
  slope = d1 * (a1 * k1 * cos(p1)) + d2 * (a2 * k2 * cos(p2)) + d3 * (a3 * k3 * cos(p3));
  return a1 * sin(p1) + a2 * sin(p2) + a3 * sin(p3);
}

void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec3 scale = vec3(length(model[0].xyz), length(model[1].xyz), length(model[2].xyz));
  vec3 root = model[3].xyz;
  float fade = 1.0;
  if (uFadeEnd > 0.0) fade = 1.0 - smoothstep(uFadeEnd * 0.8, uFadeEnd, distance(root, uEye));
  vec4 world = model * vec4(aPosition * fade, 1.0);
  if (uSway > 0.0) {
    float phase = dot(root.xz, vec2(0.37, 0.21)) + iTint.w * 6.2831;
    float wind = length(uWind);
    vec2 dir = wind > 0.01 ? uWind / wind : vec2(0.71, 0.71);
    float gust = 0.35 + 0.6 * sin(uTime * 1.7 + phase) + 0.25 * sin(uTime * 3.1 + phase * 1.7);
    world.xz += dir * (aAux.y * uSway * (0.12 + wind * 0.06) * gust * scale.y);
  }
  vec3 n = aNormal;
  if (uSurfaceKind == 2) {
    vec2 slope;
    world.y += Wave(world.xz, uTime, slope);
    n = vec3(-slope.x, 1.0, -slope.y);
  }
  vWorldPos = world.xyz;
  vNormal = n;  // smooth ground and water; meshes are faceted from their triangles instead
  vObjPos = aPosition * scale;
  vColor = vec4(aColor * iTint.rgb, iColor.a * iTint.a);
  // Parts that name their own surface keep their colour; the rest take the renderer's look.
  float own = aAux.x > 0.5 ? 0.0 : 1.0;
  vColor.rgb *= mix(vec3(1.0), iColor.rgb, own);
  vSurface = vec4(own > 0.5 ? iSurface.x : aAux.x - 1.0, iSurface.z, iSurface.w, iSurface.y);
  vFlash = iFlash;
  vSplat = aAux;
  gl_Position = uViewProj * world;
}
)";

constexpr const char* kMeshFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec3 vObjPos;
in vec4 vColor;
in vec4 vSplat;
flat in vec4 vSurface;
flat in vec4 vFlash;

uniform sampler2DArray uAlbedo;
uniform sampler2DArray uNormals;
#if SHADOW_TAPS > 0
uniform sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform vec2 uShadowTexel;
uniform float uShadowFar;
#endif
uniform int uSurfaceKind;
uniform int uBlendPass;  // 1: alpha is the opacity; 0: alpha is how much the pixel glows
uniform vec3 uEye;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uHeightFog;
uniform float uWetness;
uniform vec3 uSheenColor;
uniform float uExposure;
uniform float uTime;
uniform vec4 uTerrainLayers;    // the texture layers of dirt, rock, sand and ash
uniform float uGrassLayer;
uniform vec3 uTerrainColors[5];  // grass, dirt, rock, sand, ash
uniform vec3 uWaterDeep;
uniform vec3 uWaterShallow;

out vec4 fragColor;

vec3 ToLinear(vec3 c) { return c * c; }
vec3 ToDisplay(vec3 c) { return sqrt(max(c, vec3(0.0))); }
// A filmic curve (Narkowicz's fit of ACES): highlights roll off instead of clipping.
vec3 Tonemap(vec3 x) {
  return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}

#if SHADOW_TAPS > 0
float Shadow(vec3 n, float facing) {
  // Pushed off the surface along its normal (more where the light grazes) against acne.
  vec3 p = vWorldPos + n * (0.04 + 0.08 * (1.0 - facing));
  vec4 s = uShadowMatrix * vec4(p, 1.0);
  vec3 c = s.xyz / s.w;
  if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
  float lit = 0.0;
#if SHADOW_TAPS == 1
  lit = texture(uShadowMap, c);
#elif SHADOW_TAPS == 4
  vec2 o = uShadowTexel * 0.9;
  lit = 0.25 * (texture(uShadowMap, c + vec3(-o.x, -o.y, 0.0)) +
                texture(uShadowMap, c + vec3(o.x, -o.y, 0.0)) +
                texture(uShadowMap, c + vec3(-o.x, o.y, 0.0)) +
                texture(uShadowMap, c + vec3(o.x, o.y, 0.0)));
#else
  const vec2 kDisc[8] = vec2[8](vec2(-0.326, -0.406), vec2(-0.840, -0.074), vec2(-0.696, 0.457),
                                vec2(-0.203, 0.621), vec2(0.962, -0.195), vec2(0.473, -0.480),
                                vec2(0.519, 0.767), vec2(0.185, -0.893));
  for (int i = 0; i < 8; ++i)
    lit += texture(uShadowMap, c + vec3(kDisc[i] * uShadowTexel * 2.2, 0.0));
  lit *= 0.125;
#endif
  float fade = smoothstep(uShadowFar * 0.8, uShadowFar, distance(vWorldPos, uEye));
  return mix(lit, 1.0, fade);
}
#endif

vec3 MapNormal(vec2 uv, float layer) {
  return texture(uNormals, vec3(uv, layer)).xyz * 2.0 - 1.0;
}

// The normal map's relief on a surface whose texture runs along `uv`, with the frame taken from
// how position and texture change across the pixel (no tangents needed in the mesh).
vec3 Relief(vec3 n, vec2 uv, vec3 mapped) {
  vec3 dp1 = dFdx(vWorldPos), dp2 = dFdy(vWorldPos);
  vec2 duv1 = dFdx(uv), duv2 = dFdy(uv);
  vec3 dp2perp = cross(dp2, n), dp1perp = cross(n, dp1);
  vec3 t = dp2perp * duv1.x + dp1perp * duv2.x;
  vec3 b = dp2perp * duv1.y + dp1perp * duv2.y;
  float scale = inversesqrt(max(max(dot(t, t), dot(b, b)), 1e-20));
  return normalize(t * (mapped.x * scale) + b * (mapped.y * scale) + n * mapped.z);
}

// The surfaces of the ground, blended by the height field's weights: grass where the others
// leave room. Only layers with a share are sampled.
vec3 TerrainAlbedo(vec3 n, out vec2 uv, inout vec3 mapped) {
  vec4 w = clamp(vSplat, 0.0, 1.0);
  float grass = clamp(1.0 - (w.x + w.y + w.z + w.w), 0.0, 1.0);
  float total = max(grass + w.x + w.y + w.z + w.w, 1e-3);
  vec2 top = vWorldPos.xz * 0.35;
  uv = top;
  vec3 albedo = vec3(0.0);
  vec3 relief = vec3(0.0);
  if (grass > 0.01) {
    albedo += grass * uTerrainColors[0] * texture(uAlbedo, vec3(top, uGrassLayer)).rgb;
#if NORMAL_MAPS
    relief += grass * MapNormal(top, uGrassLayer);
#endif
  }
  if (w.x > 0.01) {
    albedo += w.x * uTerrainColors[1] * texture(uAlbedo, vec3(top, uTerrainLayers.x)).rgb;
#if NORMAL_MAPS
    relief += w.x * MapNormal(top, uTerrainLayers.x);
#endif
  }
  if (w.y > 0.01) {
    albedo += w.y * uTerrainColors[2] * texture(uAlbedo, vec3(top * 0.8, uTerrainLayers.y)).rgb;
#if NORMAL_MAPS
    relief += w.y * MapNormal(top * 0.8, uTerrainLayers.y);
#endif
  }
  if (w.z > 0.01) {
    albedo += w.z * uTerrainColors[3] * texture(uAlbedo, vec3(top, uTerrainLayers.z)).rgb;
#if NORMAL_MAPS
    relief += w.z * MapNormal(top, uTerrainLayers.z);
#endif
  }
  if (w.w > 0.01) {
    albedo += w.w * uTerrainColors[4] * texture(uAlbedo, vec3(top, uTerrainLayers.w)).rgb;
#if NORMAL_MAPS
    relief += w.w * MapNormal(top, uTerrainLayers.w);
#endif
  }
  mapped = relief / total;
  return albedo / total;
}

float FogVisibility(float scale) {
  vec3 d = vWorldPos - uEye;
  float dist = length(d) * scale;
  float base = dist * uFogDensity;
  // Thicker near the ground: a density that falls off with height, summed along the ray.
  float k = 0.12;
  float h0 = max(uEye.y, -50.0);
  float dy = d.y;
  float along = abs(dy) > 0.05 ? (exp(-k * h0) - exp(-k * (h0 + dy))) / (k * dy) : exp(-k * h0);
  float ground = uHeightFog * dist * clamp(along, 0.0, 4.0);
  return clamp(exp(-base * base) * exp(-ground), 0.0, 1.0);
}

void main() {
  vec3 toEye = normalize(uEye - vWorldPos);
  vec3 n;
  vec3 base;
  vec3 mapped = vec3(0.0, 0.0, 1.0);
  vec2 uv = vec2(0.0);
  float shine = vSurface.y;
  float glow = vSurface.z;
  float opacity = vColor.a;
  if (uSurfaceKind == 1) {
    n = normalize(vNormal);
    base = TerrainAlbedo(n, uv, mapped);
  } else if (uSurfaceKind == 2) {
    n = normalize(vNormal);
    // Deep water darker and clearer, a bright grazing sheen of the sky.
    float fresnel = pow(1.0 - max(dot(n, toEye), 0.0), 4.0);
    base = mix(uWaterDeep, uWaterShallow, 0.35 + 0.3 * sin(vWorldPos.x * 0.15 + uTime * 0.3));
    shine = 1.0;
    opacity = mix(0.72, 0.95, fresnel);
  } else {
    // The low-poly look: each triangle lit flat, its normal from the triangle itself, facing
    // the eye (a blade of grass is seen from both sides).
    n = normalize(cross(dFdx(vWorldPos), dFdy(vWorldPos)));
    if (dot(n, toEye) < 0.0) n = -n;
    // The texture goes on along the triangle's main axis in the object's own metres, so it
    // sticks to a moving body and keeps its size on a stretched box.
    vec3 face = cross(dFdx(vObjPos), dFdy(vObjPos));
    vec3 a = abs(face);
    if (a.x >= a.y && a.x >= a.z) uv = vObjPos.zy;
    else if (a.y >= a.z) uv = vObjPos.xz;
    else uv = vObjPos.xy;
    uv *= vSurface.w;
    base = vColor.rgb * texture(uAlbedo, vec3(uv, vSurface.x)).rgb;
#if NORMAL_MAPS
    mapped = MapNormal(uv, vSurface.x);
#endif
  }
  vec3 geometric = n;
#if NORMAL_MAPS
  if (uSurfaceKind != 2) n = Relief(n, uv, mapped);
#endif

  vec3 display;
  float fogScale = 1.0;
  if (glow > 0.0) {
    // Glowing things show their own colour, whatever the light.
    display = base;
    fogScale = 0.5;
  } else {
    vec3 albedo = ToLinear(base);
    float wet = uWetness * smoothstep(0.45, 0.85, n.y);
    albedo *= 1.0 - 0.42 * wet;
    float facing = dot(n, uSunDir);
    float diffuse = max(facing, 0.0);
#if SHADOW_TAPS > 0
    float shadow = dot(geometric, uSunDir) > 0.0 ? Shadow(geometric, facing) : 0.0;
#else
    float shadow = 1.0;
#endif
    vec3 sun = ToLinear(uSunColor) * 2.4;
    vec3 sky = ToLinear(uAmbient) * 2.2;
    // Sky from above, a darker bounce from the ground below.
    vec3 ambient = sky * mix(ToLinear(uGroundColor) * 1.4,
                             ToLinear(mix(uSkyColor, vec3(1.0), 0.55)) * 1.3, 0.5 + 0.5 * n.y);
    // A fill from the side away from the sun: the shaded side keeps its shape.
    vec3 fillDir = normalize(vec3(-uSunDir.x, 0.35, -uSunDir.z));
    vec3 fill = sun * 0.1 * max(dot(n, fillDir), 0.0);
    vec3 lit = albedo * (ambient + sun * diffuse * shadow + fill);
    // A rim of sky light round silhouettes: bodies stand out from the ground behind them.
    if (uSurfaceKind == 0) {
      float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0);
      lit += (ToLinear(mix(uSkyColor, vec3(1.0), 0.5)) + sun * 0.15) * rim * 0.2;
    }
    vec3 halfway = normalize(toEye + uSunDir);
    float spec = pow(max(dot(n, halfway), 0.0), mix(12.0, 90.0, shine)) * shine;
    lit += sun * spec * shadow * 0.6;
    if (wet > 0.0) {
      float glint = pow(max(dot(n, halfway), 0.0), 48.0);
      float grazing = pow(1.0 - max(dot(n, toEye), 0.0), 4.0);
      lit += (sun * glint * 0.3 + ToLinear(uSheenColor) * grazing * 0.25) * wet;
    }
    if (uSurfaceKind == 2) {
      float fresnel = pow(1.0 - max(dot(n, toEye), 0.0), 4.0);
      lit = mix(lit, ToLinear(uSheenColor) * 1.3, fresnel * 0.8);
    }
    lit = mix(lit, ToLinear(vFlash.rgb) * 2.0, clamp(vFlash.a, 0.0, 1.0));
    display = ToDisplay(Tonemap(lit * uExposure));
  }
  float fog = FogVisibility(fogScale);
  display = mix(uFogColor, display, fog);
  float bloom = glow > 0.0 ? clamp(glow * 0.5, 0.0, 1.0) * fog : 0.0;
  fragColor = vec4(display, uBlendPass == 1 ? opacity : bloom);
}
)";

constexpr const char* kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

constexpr const char* kFullScreenVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// The glowing share of a pixel (its alpha), four source pixels to one.
constexpr const char* kBloomExtract = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;  // of the source
out vec4 fragColor;
vec3 Glow(vec2 uv) {
  vec4 c = texture(uScene, uv);
  return c.rgb * c.a;
}
void main() {
  vec3 sum = Glow(vUv + uTexel * vec2(-1.0, -1.0)) + Glow(vUv + uTexel * vec2(1.0, -1.0)) +
             Glow(vUv + uTexel * vec2(-1.0, 1.0)) + Glow(vUv + uTexel * vec2(1.0, 1.0));
  fragColor = vec4(sum * 0.25, 1.0);
}
)";

// Nine taps of a Gaussian in five fetches, along one axis.
constexpr const char* kBlur = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;  // one texel along the blur's axis
out vec4 fragColor;
void main() {
  vec3 c = texture(uSource, vUv).rgb * 0.227;
  c += texture(uSource, vUv + uStep * 1.385).rgb * 0.316;
  c += texture(uSource, vUv - uStep * 1.385).rgb * 0.316;
  c += texture(uSource, vUv + uStep * 3.231).rgb * 0.070;
  c += texture(uSource, vUv - uStep * 3.231).rgb * 0.070;
  fragColor = vec4(c, 1.0);
}
)";

// The world as drawn, with its glow, the wound's red edges, low health's grey and a faint
// darkening of the corners that frames the view.
constexpr const char* kComposite = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform float uBloomStrength;
uniform float uHurt;
uniform vec2 uHurtFrom;
uniform float uDesaturate;
uniform float uAspect;
out vec4 fragColor;
void main() {
  vec3 c = texture(uScene, vUv).rgb;
  if (uBloomStrength > 0.0) c += texture(uBloom, vUv).rgb * uBloomStrength;
  float grey = dot(c, vec3(0.299, 0.587, 0.114));
  c = mix(c, vec3(grey) * vec3(1.0, 0.96, 0.94), uDesaturate);
  vec2 q = (vUv - 0.5) * vec2(uAspect, 1.0);
  float edge = dot(q, q);
  c *= 1.0 - 0.28 * smoothstep(0.12, 0.7, edge);
  if (uHurt > 0.0) {
    float side = 1.0;
    if (dot(uHurtFrom, uHurtFrom) > 0.01)
      side = 0.45 + 0.55 * max(dot(normalize(q + 1e-4), normalize(uHurtFrom)), 0.0);
    float red = smoothstep(0.05, 0.55, edge) * uHurt * side;
    c = mix(c, vec3(0.55, 0.02, 0.02), clamp(red, 0.0, 0.85));
  }
  fragColor = vec4(c, 1.0);
}
)";

constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;    // -1 .. 1
layout(location = 1) in vec4 iPosition;  // xyz, size
layout(location = 2) in vec4 iColor;     // rgb, opacity
layout(location = 3) in vec4 iShape;     // spin, stretch along the motion, glow, soft
layout(location = 4) in vec3 iVelocity;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uEye;
out vec2 vCorner;
out vec4 vColor;
out vec2 vShape;
void main() {
  vec3 right = uRight, up = uUp;
  float c = cos(iShape.x), s = sin(iShape.x);
  vec3 r = right * c + up * s;
  vec3 u = -right * s + up * c;
  if (iShape.y > 0.0 && dot(iVelocity, iVelocity) > 1e-4) {
    // Sparks streak along their flight.
    vec3 along = normalize(iVelocity);
    vec3 view = normalize(iPosition.xyz - uEye);
    u = along * (1.0 + iShape.y);
    r = normalize(cross(along, view));
  }
  vec3 p = iPosition.xyz + (r * aCorner.x + u * aCorner.y) * iPosition.w;
  vCorner = aCorner;
  vColor = iColor;
  vShape = iShape.zw;
  gl_Position = uViewProj * vec4(p, 1.0);
}
)";

constexpr const char* kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
in vec2 vShape;
uniform int uAdditive;
out vec4 fragColor;
void main() {
  float d = dot(vCorner, vCorner);
  float a = clamp(1.0 - d, 0.0, 1.0);
  a = mix(step(0.01, a), a * a, vShape.y) * vColor.a;
  // Additive light keeps its glow in alpha for the bloom; smoke and dust blend over the scene.
  if (uAdditive == 1)
    fragColor = vec4(vColor.rgb * a, a * vShape.x);
  else
    fragColor = vec4(vColor.rgb, a);
}
)";

std::string Options(const MeshShaderOptions& o) {
  return "#define SHADOW_TAPS " + std::to_string(o.shadowTaps) + "\n#define NORMAL_MAPS " +
         std::to_string(o.normalMaps ? 1 : 0) + "\n";
}

}  // namespace

std::string ShaderPreamble(GlslDialect dialect) {
  if (dialect == GlslDialect::Es300)
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n"
           "precision highp sampler2DArray;\nprecision highp sampler2DShadow;\n";
  return "#version 330 core\n";
}

const char* ImGuiGlslVersion(GlslDialect dialect) {
  return dialect == GlslDialect::Es300 ? "#version 300 es" : "#version 330 core";
}

std::string MeshVertexShader(GlslDialect dialect, const MeshShaderOptions& options) {
  return ShaderPreamble(dialect) + Options(options) + kMeshVertex;
}
std::string MeshFragmentShader(GlslDialect dialect, const MeshShaderOptions& options) {
  return ShaderPreamble(dialect) + Options(options) + kMeshFragment;
}
std::string DepthFragmentShader(GlslDialect dialect) {
  return ShaderPreamble(dialect) + kDepthFragment;
}
std::string FullScreenVertexShader(GlslDialect dialect) {
  return ShaderPreamble(dialect) + kFullScreenVertex;
}
std::string BloomExtractShader(GlslDialect dialect) {
  return ShaderPreamble(dialect) + kBloomExtract;
}
std::string BlurShader(GlslDialect dialect) {
  return ShaderPreamble(dialect) + kBlur;
}
std::string CompositeShader(GlslDialect dialect) {
  return ShaderPreamble(dialect) + kComposite;
}
std::string ParticleVertexShader(GlslDialect dialect) {
  return ShaderPreamble(dialect) + kParticleVertex;
}
std::string ParticleFragmentShader(GlslDialect dialect) {
  return ShaderPreamble(dialect) + kParticleFragment;
}

}  // namespace engine::gl
