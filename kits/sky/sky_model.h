#pragma once
// What the sky looks like at an hour in a weather: the colours of the sky and fog, the light,
// the discs, stars, clouds and the wet ground, written into the engine's environment. Plain
// maths, the same headless and in the window.
#include "engine/render.h"
#include "kits/sky/weather.h"

namespace sky {

// Fog of clear air, before weather and morning mist thicken it.
inline constexpr float kClearAirFog = 0.008f;

// Fills every field of `env` that follows from the hour and the weather (the hour, colours,
// lights, fog, stars, cloud cover and colour, rain, wetness, wind); leaves the cloud drift, the
// lightning and the weather time to the controller that runs the clock.
void ComputeSky(float hour_of_day, const WeatherProfile& weather, engine::Environment& env);

}  // namespace sky
