#pragma once
// Where sound goes: a mixer in the window build, nothing in headless runs.
#include <string_view>

namespace platform {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  using Voice = int;  // < 0: no voice
  // Starts a clip by name; volume 0 .. 1 before the master volume.
  virtual Voice Play(std::string_view clip, float volume, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetVoiceVolume(Voice voice, float volume) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  virtual void SetMasterVolume(float volume) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace platform
