#pragma once
// The sky of a scene: an hour of day that others write (a day cycle, a slider), a weather that
// runs through a sequence of profiles with timed transitions, and every frame the environment
// the renderer draws from them: sun and moon, light, fog, sky, stars, drifting clouds, rain,
// wet ground and lightning with its thunder. Found in the scene by type; headless runs compute
// the same environment and only draw nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "kits/sky/weather.h"
#include "platform/clips.h"

namespace engine {
class AudioSource;
}

namespace sky {

// One entry of a weather sequence: fade into `weather` over `transitionSeconds`, then hold it
// for `holdSeconds` of game time (0: for good) before the next entry begins. The first entry
// is the weather at start, there at once.
struct WeatherStep {
  Weather weather = Weather::Clear;
  float transitionSeconds = 10.f;
  float holdSeconds = 0.f;
};

class SkyController : public engine::Component {
 public:
  std::vector<WeatherStep> weatherSequence;  // empty: clear for good
  bool loopWeather = false;                  // after the last entry, fade back into the first
  std::string rainClip{platform::clips::kRainLoop};
  std::string thunderClip{platform::clips::kThunder};
  float rainVolume = 0.6f;
  float thunderVolume = 1.f;
  uint32_t seed = 1;  // the lightning's own random source; the game's stays untouched
  // The share of a lightning flash's brightness that reaches the screen (the thunder stays): a
  // player who asks for reduced flashes gets a dim one.
  float flashScale = 1;

  // The hour of day in hours as last written (24 and above count from midnight again).
  float hour() const { return hour_; }
  void SetHour(float hours);
  // Holds the hour: writes are ignored until UnpinHour (scripted screenshots and tests).
  void PinHour(float hours);
  void UnpinHour() { pinned_ = false; }
  bool hourPinned() const { return pinned_; }

  // The profile the sky is in, or fading into, and the one it fades from.
  Weather weather() const { return to_; }
  Weather previousWeather() const { return from_; }
  // 0 at the start of a transition to a new profile, 1 once it is complete.
  float weatherTransitionProgress() const { return progress_; }
  // The blend of the two profiles as it stands now.
  WeatherProfile currentProfile() const;
  // Starts a fade into `weather` over `seconds` of game time (0: at once) from wherever the
  // sky is. The sequence stops: whoever changes the weather takes it over.
  void ChangeWeather(Weather weather, float seconds);

  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  void Begin(Weather weather, float seconds);
  void AdvanceWeather(float dt);
  void AdvanceLightning(float dt);
  void UpdateRainSound(float rain);
  void WriteEnvironment();
  float Random01();

  float hour_ = 12.f;
  bool pinned_ = false;
  Weather from_ = Weather::Clear, to_ = Weather::Clear;
  WeatherProfile from_profile_ = ProfileOf(Weather::Clear);
  float progress_ = 1.f;
  float transition_seconds_ = 0;
  bool sequence_running_ = false;
  size_t step_ = 0;
  float held_for_ = 0;

  engine::Vec2 cloud_offset_{0, 0};
  double weather_time_ = 0;
  uint32_t random_state_ = 0;
  float next_flash_in_ = -1;  // seconds; < 0: none planned
  float flash_age_ = -1;      // seconds since the last flash began; < 0: none showing
  float thunder_in_ = -1;     // seconds until the last flash's thunder is heard
  float thunder_volume_ = 0;
  int rain_level_ = 0;  // 0 dry, 1 light, 2 heavy: what the rain loop plays
  engine::Ref<engine::AudioSource> rain_source_;
  engine::Ref<engine::AudioSource> thunder_source_;
};

}  // namespace sky
