#pragma once
// The audio output of headless runs: plays nothing, but keeps the voices it was asked for and
// the bus and master volumes, so tests can check what sounded and how loud. A looping voice plays
// until stopped; a one-shot plays for its clip's length (SetClipLength, 0 when not given) of
// Advance time, so it is over at the first Advance after it started unless given a length. Advance
// does not move while paused.
#include <map>
#include <string>

#include "platform/audio_output.h"

namespace platform {

class NullAudioOutput final : public AudioOutput {
 public:
  struct VoiceState {
    std::string clip;
    AudioBus bus = AudioBus::Effects;
    float volume = 1;  // the voice's own, before its bus and the master
    bool loop = false;
    float remaining = 0;  // seconds left for a one-shot
    float pan = 0;        // -1 left .. 1 right
  };

  Voice Play(std::string_view clip, AudioBus bus, float volume, bool loop) override;
  void Stop(Voice voice) override;
  void SetVoiceVolume(Voice voice, float volume) override;
  void SetVoicePan(Voice voice, float pan) override;
  bool IsPlaying(Voice voice) const override;
  void SetBusVolume(AudioBus bus, float volume) override { buses_.Set(bus, volume); }
  void SetMasterVolume(float volume) override { master_volume_ = volume; }
  void SetPaused(bool paused) override { paused_ = paused; }

  void SetClipLength(std::string_view clip, float seconds);
  // Lets `seconds` of playback pass: one-shots whose length is used up stop.
  void Advance(float seconds);

  float masterVolume() const { return master_volume_; }
  float busVolume(AudioBus bus) const { return buses_[bus]; }
  // What a playing voice would be heard at: its volume x its bus's x the master; 0 when over.
  float HeardVolume(Voice v) const;
  bool paused() const { return paused_; }
  // A voice still playing, or null.
  const VoiceState* voice(Voice v) const;
  // How often a clip was started, and the last clip started (kept after voices stop).
  int PlayCount(std::string_view clip) const;
  const std::string& lastPlayed() const { return last_played_; }
  int PlayingCount() const;

 private:
  std::map<Voice, VoiceState> voices_;
  std::map<std::string, float, std::less<>> clip_lengths_;
  std::map<std::string, int, std::less<>> play_counts_;
  std::string last_played_;
  Voice next_ = 0;
  BusVolumes buses_;
  float master_volume_ = 1;
  bool paused_ = false;
};

}  // namespace platform
