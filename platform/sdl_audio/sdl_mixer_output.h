#pragma once
// Sound through SDL2_mixer's device: the clips of platform/clips.h synthesised at start-up and
// mixed by the game's own MixBus (per-clip voice caps, bus volumes, the master volume, the
// limiter on the master bus), which SDL_mixer's music hook hands to the device.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_output.h"
#include "platform/sdl_audio/mix_bus.h"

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

  const MixBus& mix() const { return mix_; }

  // Told once per clip name that is not known (the window logs it).
  std::function<void(std::string_view)> onUnknownClip;

 private:
  SdlMixerOutput();
  static void Fill(void* self, unsigned char* stream, int bytes);

  std::map<std::string, MixBus::Samples, std::less<>> clips_;
  MixBus mix_;
  std::vector<std::string> unknown_;
  bool opened_ = false;
};

}  // namespace platform
