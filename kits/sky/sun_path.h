#pragma once
// The path of the sun and moon: where each stands at an hour and what light falls from them.
// Plain maths, so the day cycle can be checked without a display.
#include "engine/math.h"

namespace sky {

using engine::Color;
using engine::Vec3;

struct SunLight {
  Vec3 direction;      // unit vector from the ground towards the light (sun by day, moon by night)
  Vec3 sunDirection;   // where the sun itself stands (its disc in the sky)
  Vec3 moonDirection;  // opposite the sun
  Color color;         // light colour, already scaled by its strength
  float elevation;     // sine of the sun's height above the horizon (-1 .. 1)
  float daylight;      // 0 at night .. 1 by day: scales the sky and the ambient light
  float sunGlow;       // 0 .. 1: how much of the light is the sun's (the rest is the moon's)
};

// Sunrise at 6 in the east (+X), noon overhead (leaning a little south so walls facing -Z are
// not flat), sunset at 18 in the west. Hours wrap around 24.
SunLight SunFromHour(float hour_of_day);

}  // namespace sky
