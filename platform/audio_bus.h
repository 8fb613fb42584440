#pragma once
// The mix groups every sound plays in. Each has its own volume under the master volume, which
// the mute toggle drives: a voice sounds at its own volume x its bus's x the master.
#include <array>
#include <string_view>

namespace platform {

enum class AudioBus {
  Music,      // background tracks
  Effects,    // the world: weapons, hits, creatures, weather
  Interface,  // buttons, countdowns, the result jingles
  Voice,      // people: the player's and survivors' cries
};

inline constexpr std::array kAudioBuses = {AudioBus::Music, AudioBus::Effects, AudioBus::Interface,
                                           AudioBus::Voice};

constexpr std::size_t BusIndex(AudioBus bus) {
  return static_cast<std::size_t>(bus);
}

constexpr std::string_view AudioBusName(AudioBus bus) {
  switch (bus) {
    case AudioBus::Music:
      return "music";
    case AudioBus::Effects:
      return "effects";
    case AudioBus::Interface:
      return "interface";
    case AudioBus::Voice:
      return "voice";
  }
  return "effects";
}

// One volume 0 .. 1 per bus, all 1 to begin with.
class BusVolumes {
 public:
  float operator[](AudioBus bus) const { return volumes_[BusIndex(bus)]; }
  // Holds the volume to 0 .. 1 (a NaN reads as silence).
  void Set(AudioBus bus, float volume) {
    volumes_[BusIndex(bus)] = volume > 0 ? (volume < 1 ? volume : 1.f) : 0.f;
  }

 private:
  std::array<float, kAudioBuses.size()> volumes_{1.f, 1.f, 1.f, 1.f};
};

}  // namespace platform
