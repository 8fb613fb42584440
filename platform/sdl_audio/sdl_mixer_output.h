#pragma once
// Sound through SDL2_mixer: the clips of platform/clips.h synthesised at start-up, one mixer
// channel a voice (its volume the voice's x its bus's), the master volume and the global pause.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_output.h"

struct Mix_Chunk;

namespace platform {

class SdlMixerOutput final : public AudioOutput {
 public:
  // Opens the audio device and makes the clips; nullptr with a reason when there is no device.
  static std::unique_ptr<SdlMixerOutput> Open(std::string* error);
  ~SdlMixerOutput() override;
  SdlMixerOutput(const SdlMixerOutput&) = delete;
  SdlMixerOutput& operator=(const SdlMixerOutput&) = delete;

  Voice Play(std::string_view clip, AudioBus bus, float volume, bool loop) override;
  void Stop(Voice voice) override;
  void SetVoiceVolume(Voice voice, float volume) override;
  void SetVoicePan(Voice voice, float pan) override;
  bool IsPlaying(Voice voice) const override;
  void SetBusVolume(AudioBus bus, float volume) override;
  void SetMasterVolume(float volume) override;
  void SetPaused(bool paused) override;

  // Told once per clip name that is not known (the window logs it).
  std::function<void(std::string_view)> onUnknownClip;

 private:
  SdlMixerOutput() = default;
  int ChannelOf(Voice voice) const;  // -1 when the voice is over or was never given
  void ApplyVolume(int channel);

  struct ChannelState {
    Voice voice = -1;
    AudioBus bus = AudioBus::Effects;
    float volume = 1;  // the voice's own, before its bus
  };

  struct Clip {
    std::vector<unsigned char> pcm;  // interleaved signed 16-bit stereo at the device rate
    Mix_Chunk* chunk = nullptr;
  };
  std::map<std::string, Clip, std::less<>> clips_;
  std::vector<ChannelState> channels_;
  BusVolumes buses_;
  std::vector<std::string> unknown_;
  int serial_ = 0;
  bool paused_ = false;
  bool opened_ = false;
};

}  // namespace platform
