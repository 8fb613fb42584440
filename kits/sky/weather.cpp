#include "kits/sky/weather.h"

#include <algorithm>
#include <array>

namespace sky {

const std::vector<std::string>& WeatherNames() {
  static const std::vector<std::string> names = {"Clear", "Overcast", "Rain", "Fog", "Storm"};
  return names;
}

std::optional<Weather> WeatherFromName(std::string_view name) {
  const auto& names = WeatherNames();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<Weather>(i);
  return std::nullopt;
}

const std::string& WeatherName(Weather weather) {
  return WeatherNames()[static_cast<size_t>(weather)];
}

const WeatherProfile& ProfileOf(Weather weather) {
  // cover, darkness, sun, fog, rain, wetness, thunder, wind
  static const std::array<WeatherProfile, 5> profiles = {{
      {0.2f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 3.f},            // Clear
      {0.85f, 0.35f, 0.35f, 0.004f, 0.f, 0.1f, 0.f, 5.f},   // Overcast
      {0.95f, 0.55f, 0.2f, 0.01f, 0.75f, 0.85f, 0.f, 6.f},  // Rain
      {0.6f, 0.15f, 0.45f, 0.045f, 0.f, 0.3f, 0.f, 1.f},    // Fog
      {1.f, 0.8f, 0.08f, 0.014f, 1.f, 1.f, 5.f, 11.f},      // Storm
  }};
  return profiles[static_cast<size_t>(weather)];
}

WeatherProfile Blend(const WeatherProfile& a, const WeatherProfile& b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  const auto mix = [t](float x, float y) { return x + (y - x) * t; };
  WeatherProfile out;
  out.cloudCover = mix(a.cloudCover, b.cloudCover);
  out.cloudDarkness = mix(a.cloudDarkness, b.cloudDarkness);
  out.sunStrength = mix(a.sunStrength, b.sunStrength);
  out.fogDensity = mix(a.fogDensity, b.fogDensity);
  out.rain = mix(a.rain, b.rain);
  out.wetness = mix(a.wetness, b.wetness);
  out.thunderPerMinute = mix(a.thunderPerMinute, b.thunderPerMinute);
  out.windSpeed = mix(a.windSpeed, b.windSpeed);
  return out;
}

}  // namespace sky
