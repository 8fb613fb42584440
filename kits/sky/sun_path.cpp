#include "kits/sky/sun_path.h"

#include <cmath>

namespace sky {

namespace {

constexpr float kPi = 3.14159265358979f;

float Smooth(float edge0, float edge1, float x) {
  const float t = glm::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

Vec3 Mix(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}

}  // namespace

SunLight SunFromHour(float hour_of_day) {
  float hour = std::fmod(hour_of_day, 24.f);
  if (hour < 0) hour += 24.f;
  // 0 at sunrise, pi/2 at noon, pi at sunset, below the horizon through the night.
  const float angle = (hour - 6.f) / 12.f * kPi;
  const float elevation = std::sin(angle);

  const Vec3 noon{1.0f, 0.96f, 0.88f};
  const Vec3 low{1.0f, 0.55f, 0.28f};  // low sun: warm
  const Vec3 moon{0.32f, 0.38f, 0.55f};

  const float day = Smooth(-0.05f, 0.12f, elevation);
  const float warmth = 1.f - Smooth(0.05f, 0.45f, elevation);
  const Vec3 sun_color = Mix(noon, low, warmth) * (0.35f + 0.65f * Smooth(0.f, 0.35f, elevation));

  SunLight light;
  light.elevation = elevation;
  // Nights stay playable: the floor keeps a moonlit world readable, and twilight lasts well past
  // sunset.
  light.daylight = 0.3f + 0.7f * Smooth(-0.4f, 0.25f, elevation);
  // The moon stands opposite the sun and gives a faint, cold light. Through dawn and dusk the
  // light swings over from one to the other across the sky (not through the ground), so shading
  // never jumps: mornings swing forward along the sun's path, evenings back.
  const float swing = (1.f - Smooth(-0.25f, 0.25f, elevation)) * kPi;
  const float light_angle = hour < 12.f ? angle + swing : angle - swing;
  light.direction = glm::normalize(Vec3{std::cos(light_angle), std::sin(light_angle), -0.35f});
  light.sunDirection = glm::normalize(Vec3{std::cos(angle), elevation, -0.35f});
  light.moonDirection = glm::normalize(Vec3{-std::cos(angle), -elevation, -0.35f});
  const Vec3 c = sun_color * day + moon * 0.45f * (1 - day);
  light.color = {c.x, c.y, c.z, 1};
  light.sunGlow = day;
  return light;
}

}  // namespace sky
