#pragma once
// Weather profiles: what each kind of weather does to the sky, the light and the ground, as
// plain numbers that blend linearly, so a change of weather is a smooth fade from one profile
// to the next.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sky {

enum class Weather { Clear, Overcast, Rain, Fog, Storm };

// "Clear", "Overcast", "Rain", "Fog", "Storm", in the order of Weather.
const std::vector<std::string>& WeatherNames();
std::optional<Weather> WeatherFromName(std::string_view name);
const std::string& WeatherName(Weather weather);

struct WeatherProfile {
  float cloudCover = 0;     // 0 .. 1 of the sky
  float cloudDarkness = 0;  // 0 white clouds .. 1 slate
  float sunStrength = 1;    // share of the sun's (and moon's) direct light that gets through
  float fogDensity = 0;     // added to the clear air's fog
  float rain = 0;           // 0 .. 1
  float wetness = 0;        // 0 .. 1, the ground's
  float thunderPerMinute = 0;
  float windSpeed = 2;  // metres per second, drives the clouds and slants the rain
};

const WeatherProfile& ProfileOf(Weather weather);
// a at t = 0, b at t = 1.
WeatherProfile Blend(const WeatherProfile& a, const WeatherProfile& b, float t);

}  // namespace sky
