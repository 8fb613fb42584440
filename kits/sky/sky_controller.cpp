#include "kits/sky/sky_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "kits/sky/sky_model.h"

namespace sky {

namespace {

// Cloud drift wraps after this many metres, far beyond anything that could be seen to jump.
constexpr float kCloudWrap = 100000.f;
// The weather clock wraps after an hour; falling rain hides the seam.
constexpr double kWeatherTimeWrap = 3600.0;
// A flash: a bright stroke, a dimmer return a moment later, gone within this many seconds.
constexpr float kFlashSeconds = 0.6f;
// Rain heard as light above the first level, heavy above the second; a little hysteresis keeps
// a sky that hovers near a level from restarting the loop.
constexpr float kLightRain = 0.1f, kHeavyRain = 0.7f, kRainHysteresis = 0.05f;

float FlashBrightness(float age) {
  if (age < 0 || age > kFlashSeconds) return 0;
  float b = std::exp(-age / 0.05f);
  if (age > 0.14f) b += 0.75f * std::exp(-(age - 0.14f) / 0.08f);
  return std::clamp(b, 0.f, 1.f);
}

}  // namespace

void SkyController::SetHour(float hours) {
  if (!pinned_) hour_ = hours;
}

void SkyController::PinHour(float hours) {
  hour_ = hours;
  pinned_ = true;
}

WeatherProfile SkyController::currentProfile() const {
  return Blend(from_profile_, ProfileOf(to_), progress_);
}

void SkyController::Begin(Weather weather, float seconds) {
  from_profile_ = currentProfile();
  from_ = to_;
  to_ = weather;
  transition_seconds_ = std::max(seconds, 0.f);
  progress_ = transition_seconds_ > 0 ? 0.f : 1.f;
  held_for_ = 0;
}

void SkyController::ChangeWeather(Weather weather, float seconds) {
  sequence_running_ = false;
  if (weather == to_ && progress_ >= 1.f) return;  // already there: no transition to show
  Begin(weather, seconds);
}

void SkyController::OnCreate() {
  random_state_ = seed ? seed : 1;
  engine::GameObject& self = gameObject();
  rain_source_ = &self.AddComponentWith<engine::AudioSource>([&](engine::AudioSource& a) {
    a.clip = rainClip;
    a.loop = true;
    a.volume = rainVolume;
  });
  thunder_source_ = &self.AddComponentWith<engine::AudioSource>(
      [&](engine::AudioSource& a) { a.volume = thunderVolume; });
  if (!weatherSequence.empty()) {
    // The first weather is there from the start, with no fade.
    to_ = from_ = weatherSequence.front().weather;
    from_profile_ = ProfileOf(to_);
    progress_ = 1;
    sequence_running_ = weatherSequence.size() > 1 || loopWeather;
    step_ = 0;
  }
}

void SkyController::OnEnable() {
  // The environment is right from the first drawn frame, not one frame late.
  WriteEnvironment();
}

void SkyController::OnLateUpdate() {
  const float dt = engine().time().deltaTime;
  AdvanceWeather(dt);
  AdvanceLightning(dt);
  const WeatherProfile now = currentProfile();
  const engine::Vec2 wind = engine::Vec2{0.8f, 0.6f} * now.windSpeed;
  cloud_offset_ += wind * dt;
  cloud_offset_.x = std::fmod(cloud_offset_.x, kCloudWrap);
  cloud_offset_.y = std::fmod(cloud_offset_.y, kCloudWrap);
  weather_time_ = std::fmod(weather_time_ + dt, kWeatherTimeWrap);
  UpdateRainSound(now.rain);
  WriteEnvironment();
}

void SkyController::AdvanceWeather(float dt) {
  if (progress_ < 1.f) {
    progress_ = transition_seconds_ > 0 ? std::min(1.f, progress_ + dt / transition_seconds_) : 1;
    return;
  }
  if (!sequence_running_ || weatherSequence.empty()) return;
  const WeatherStep& current = weatherSequence[std::min(step_, weatherSequence.size() - 1)];
  if (current.holdSeconds <= 0) {
    sequence_running_ = false;  // this weather stays
    return;
  }
  held_for_ += dt;
  if (held_for_ < current.holdSeconds) return;
  size_t next = step_ + 1;
  if (next >= weatherSequence.size()) {
    if (!loopWeather) {
      sequence_running_ = false;
      return;
    }
    next = 0;
  }
  step_ = next;
  Begin(weatherSequence[step_].weather, weatherSequence[step_].transitionSeconds);
}

void SkyController::AdvanceLightning(float dt) {
  if (flash_age_ >= 0) {
    flash_age_ += dt;
    if (flash_age_ > kFlashSeconds) flash_age_ = -1;
  }
  if (thunder_in_ >= 0) {
    thunder_in_ -= dt;
    if (thunder_in_ < 0) {
      if (auto* source = thunder_source_.get()) source->PlayOneShot(thunderClip, thunder_volume_);
    }
  }
  const float per_minute = currentProfile().thunderPerMinute;
  if (per_minute < 0.05f) {
    next_flash_in_ = -1;
    return;
  }
  const float mean = 60.f / per_minute;
  if (next_flash_in_ < 0) next_flash_in_ = mean * (0.3f + Random01());
  next_flash_in_ -= dt;
  if (next_flash_in_ > 0) return;
  flash_age_ = 0;
  // Near strikes are heard sooner and louder.
  const float distance = Random01();
  thunder_in_ = 0.3f + 2.2f * distance;
  thunder_volume_ = 1.f - 0.45f * distance;
  next_flash_in_ = mean * (0.5f + Random01());
}

void SkyController::UpdateRainSound(float rain) {
  int level = rain_level_;
  const float up = rain_level_ == 0 ? kLightRain : kHeavyRain;
  const float down = rain_level_ == 2 ? kHeavyRain : kLightRain;
  if (rain_level_ < 2 && rain > up + kRainHysteresis) level = rain > kHeavyRain ? 2 : 1;
  if (rain_level_ > 0 && rain < down - kRainHysteresis) level = rain < kLightRain ? 0 : 1;
  if (level == rain_level_) return;
  rain_level_ = level;
  engine::AudioSource* source = rain_source_.get();
  if (!source) return;
  source->Stop();
  if (level == 0) return;
  source->clip = rainClip;
  source->volume = rainVolume * (level == 2 ? 1.f : 0.55f);
  source->Play();
}

void SkyController::WriteEnvironment() {
  engine::Environment& env = engine().environment();
  ComputeSky(hour_, currentProfile(), env);
  env.cloudOffset = cloud_offset_;
  env.lightning = FlashBrightness(flash_age_) * std::clamp(flashScale, 0.f, 1.f);
  env.weatherTime = static_cast<float>(weather_time_);
}

float SkyController::Random01() {
  random_state_ ^= random_state_ << 13;
  random_state_ ^= random_state_ >> 17;
  random_state_ ^= random_state_ << 5;
  return static_cast<float>(random_state_ & 0xffffff) / static_cast<float>(0x1000000);
}

}  // namespace sky
