#pragma once
// The game's mix, before the sound device: voices of mono clips summed in floating point into
// the master bus, each at its own volume x its bus's x the master, then through a limiter, so a
// pile of loud sounds (a rifle burst over a scream over the music) is turned down rather than
// clipped. A clip plays in at most `maxVoicesPerClip` voices at once: one more takes the place
// of its oldest. No SDL in it: the device's callback calls Render, the game the rest, from two
// threads, so every call takes the bus's lock.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_bus.h"

namespace platform {

class MixBus {
 public:
  using Voice = int;  // < 0: no voice
  using Samples = std::shared_ptr<const std::vector<float>>;

  static constexpr int kMaxVoicesPerClip = 4;
  // The limiter keeps every sample at or under this (about -1 dBFS).
  static constexpr float kCeiling = 0.89f;

  explicit MixBus(int sample_rate);

  // Starts `samples` (mono, the device's rate) under the clip's name; -1 for no samples.
  Voice Play(std::string_view clip, Samples samples, AudioBus bus, float volume, bool loop);
  void Stop(Voice voice);
  void SetVoiceVolume(Voice voice, float volume);
  // -1 full left, 0 the middle, 1 full right; constant power, so a sound keeps its loudness as
  // it moves across.
  void SetVoicePan(Voice voice, float pan);
  bool IsPlaying(Voice voice) const;
  void SetBusVolume(AudioBus bus, float volume);
  void SetMasterVolume(float volume);
  // Paused voices keep their place; new ones wait with them.
  void SetPaused(bool paused);
  bool paused() const;
  int VoicesOf(std::string_view clip) const;

  // The next `frames` frames of interleaved 16-bit stereo.
  void Render(int16_t* out, int frames);
  // The limiter's gain now: 1 while the mix is under the ceiling.
  float limiterGain() const;

 private:
  struct Playing {
    Voice voice = -1;
    std::string clip;
    Samples samples;
    size_t position = 0;
    bool loop = false;
    AudioBus bus = AudioBus::Effects;
    float volume = 1;
    float left = 1, right = 1;  // the pan's gains
    uint64_t started = 0;       // the order voices began in
  };
  Playing* Find(Voice voice);
  const Playing* Find(Voice voice) const;

  mutable std::mutex mutex_;
  std::vector<Playing> voices_;
  BusVolumes buses_;
  float master_ = 1;
  bool paused_ = false;
  int next_voice_ = 0;
  uint64_t started_ = 0;
  float gain_ = 1;          // the limiter's
  float release_ = 0;       // its recovery a sample
  std::vector<float> mix_;  // the master bus of one Render, interleaved stereo
};

}  // namespace platform
