#pragma once
// Where sound goes: a mixer in the window build, nothing in headless runs. Every voice plays on
// a bus; what is heard is the voice's volume x its bus's volume x the master volume.
#include <string_view>

#include "platform/audio_bus.h"

namespace platform {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  using Voice = int;  // < 0: no voice
  // Starts a clip by name on `bus`; volume 0 .. 1 before the bus and master volumes.
  virtual Voice Play(std::string_view clip, AudioBus bus, float volume, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetVoiceVolume(Voice voice, float volume) = 0;
  // Where a voice sits between the ears: -1 left .. 1 right (0, the middle, when never set). An
  // output without stereo ignores it.
  virtual void SetVoicePan(Voice voice, float pan) {
    (void)voice;
    (void)pan;
  }
  virtual bool IsPlaying(Voice voice) const = 0;
  // Applies to the voices playing on the bus and to those started later.
  virtual void SetBusVolume(AudioBus bus, float volume) = 0;
  virtual void SetMasterVolume(float volume) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace platform
