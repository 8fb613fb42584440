#include "kits/sky/sky_model.h"

#include <algorithm>
#include <cmath>

#include "kits/sky/sun_path.h"

namespace sky {

namespace {

using engine::Vec2;

float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

Vec3 Mix(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}

Color ToColor(Vec3 v) {
  return {v.x, v.y, v.z, 1};
}

// Four moods of a clear sky, keyed by the sun's height: night, twilight with the sun just
// below the horizon, the golden hour with it just above, and day. Mornings are cool and pink,
// evenings warm and red, so dawn and dusk never look alike.
struct Palette {
  Vec3 top, horizon, ambient;
};

Palette ClearPalette(float elevation, bool morning) {
  const Palette night{{0.012f, 0.018f, 0.05f}, {0.035f, 0.05f, 0.1f}, {0.1f, 0.12f, 0.21f}};
  const Palette dawn_twilight{{0.07f, 0.09f, 0.24f}, {0.5f, 0.38f, 0.5f}, {0.2f, 0.2f, 0.3f}};
  const Palette dusk_twilight{{0.08f, 0.07f, 0.2f}, {0.62f, 0.26f, 0.16f}, {0.26f, 0.17f, 0.18f}};
  const Palette dawn_gold{{0.24f, 0.34f, 0.6f}, {0.98f, 0.7f, 0.62f}, {0.32f, 0.31f, 0.36f}};
  const Palette dusk_gold{{0.2f, 0.22f, 0.46f}, {1.f, 0.48f, 0.22f}, {0.38f, 0.28f, 0.24f}};
  const Palette day{{0.22f, 0.45f, 0.82f}, {0.72f, 0.84f, 0.96f}, {0.35f, 0.38f, 0.42f}};
  const Palette& twilight = morning ? dawn_twilight : dusk_twilight;
  const Palette& gold = morning ? dawn_gold : dusk_gold;

  const auto blend = [](const Palette& a, const Palette& b, float t) {
    return Palette{Mix(a.top, b.top, t), Mix(a.horizon, b.horizon, t),
                   Mix(a.ambient, b.ambient, t)};
  };
  Palette p = blend(night, twilight, Smooth(-0.35f, -0.08f, elevation));
  p = blend(p, gold, Smooth(-0.12f, 0.04f, elevation));
  return blend(p, day, Smooth(0.08f, 0.45f, elevation));
}

}  // namespace

void ComputeSky(float hour_of_day, const WeatherProfile& w, engine::Environment& env) {
  float hour = std::fmod(hour_of_day, 24.f);
  if (hour < 0) hour += 24.f;
  const SunLight sun = SunFromHour(hour);
  const float e = sun.elevation;
  const Palette clear = ClearPalette(e, hour < 12.f);

  // Clouds grey the sky towards one overcast tone, as bright as the hour allows.
  const float cover = std::clamp(w.cloudCover, 0.f, 1.f);
  const float dark = std::clamp(w.cloudDarkness, 0.f, 1.f);
  const float day_level = 0.06f + 0.94f * Smooth(-0.3f, 0.35f, e);
  // Rain clouds are a cool grey.
  const Vec3 overcast = Vec3{0.56f, 0.61f, 0.68f} * day_level * (1.f - 0.6f * dark);
  const float grey = Smooth(0.2f, 1.f, cover) * 0.92f;

  env.hourOfDay = hour;
  env.skyTop = ToColor(Mix(clear.top, overcast * 0.85f, grey));
  env.skyHorizon = ToColor(Mix(clear.horizon, overcast, grey));
  // Distant ground fades into the horizon's own colour, a little dimmer.
  env.fogColor = ToColor(Mix(clear.horizon * 0.9f + clear.top * 0.1f, overcast, grey));
  // Low cloud lights the world evenly and dimly.
  const Vec3 ambient = Mix(clear.ambient, Vec3{0.3f, 0.32f, 0.35f} * day_level, grey * 0.6f);
  env.ambient = ToColor(ambient * (1.f - 0.4f * dark));

  // Morning mist lies in the hours around sunrise.
  const float mist = Smooth(4.f, 5.5f, hour) * (1.f - Smooth(7.f, 9.f, hour));
  env.fogDensity = kClearAirFog + 0.01f * mist + std::max(w.fogDensity, 0.f);
  // Thick fog veils the sky as well as the land.
  const float haze = 0.75f * Smooth(0.01f, 0.05f, w.fogDensity);
  env.skyHorizon = ToColor(Mix(Vec3{env.skyHorizon.r, env.skyHorizon.g, env.skyHorizon.b},
                               Vec3{env.fogColor.r, env.fogColor.g, env.fogColor.b}, haze));
  env.skyTop = ToColor(Mix(Vec3{env.skyTop.r, env.skyTop.g, env.skyTop.b},
                           Vec3{env.fogColor.r, env.fogColor.g, env.fogColor.b}, haze * 0.6f));

  const float through = std::clamp(w.sunStrength, 0.f, 1.f);
  env.lightDirection = sun.direction;
  env.lightColor = ToColor(Vec3{sun.color.r, sun.color.g, sun.color.b} * through);
  const float warmth = 1.f - Smooth(0.05f, 0.4f, e);
  const float veil = (1.f - cover) * (1.f - cover);
  env.sunDirection = sun.sunDirection;
  env.sunColor = ToColor(Mix(Vec3{1.f, 0.9f, 0.75f}, Vec3{1.f, 0.5f, 0.22f}, warmth) * sun.sunGlow *
                         (0.15f + 0.85f * veil));
  env.moonDirection = sun.moonDirection;
  env.moonColor = ToColor(Vec3{0.78f, 0.82f, 0.92f} * (1.f - sun.sunGlow) * (0.1f + 0.9f * veil));
  env.starVisibility =
      (1.f - Smooth(-0.3f, -0.06f, e)) * std::clamp(1.f - (cover - 0.2f) / 0.5f, 0.f, 1.f);

  env.cloudCover = cover;
  // Lit from above by day, tinted by a low sun, slate in rain, dark blue at night.
  const Vec3 lit = Mix(Vec3{1.f, 1.f, 1.f}, clear.horizon, warmth * 0.55f) * day_level;
  const Vec3 night_cloud{0.05f, 0.06f, 0.09f};
  env.cloudColor = ToColor(Mix(lit, lit * 0.35f, dark) + night_cloud * (1.f - day_level));

  env.rain = std::clamp(w.rain, 0.f, 1.f);
  env.wetness = std::clamp(w.wetness, 0.f, 1.f);
  // The weather comes in from the south-west.
  env.wind = Vec2{0.8f, 0.6f} * std::max(w.windSpeed, 0.f);
}

}  // namespace sky
