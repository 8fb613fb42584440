#include "platform/null_audio_output.h"

#include <algorithm>
#include <limits>

namespace platform {

AudioOutput::Voice NullAudioOutput::Play(std::string_view clip, AudioBus bus, float volume,
                                         bool loop) {
  if (clip.empty()) return -1;
  VoiceState state;
  state.clip = std::string(clip);
  state.bus = bus;
  state.volume = volume;
  state.loop = loop;
  auto length = clip_lengths_.find(clip);
  state.remaining = length == clip_lengths_.end() ? 0.0f : length->second;
  ++play_counts_[state.clip];
  last_played_ = state.clip;
  Voice v = next_;
  next_ = next_ == std::numeric_limits<Voice>::max() ? 0 : next_ + 1;
  voices_.emplace(v, std::move(state));
  return v;
}

void NullAudioOutput::Stop(Voice voice) {
  voices_.erase(voice);
}

void NullAudioOutput::SetVoiceVolume(Voice voice, float volume) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.volume = volume;
}

void NullAudioOutput::SetVoicePan(Voice voice, float pan) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.pan = std::clamp(pan, -1.f, 1.f);
}

bool NullAudioOutput::IsPlaying(Voice voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end();
}

void NullAudioOutput::SetClipLength(std::string_view clip, float seconds) {
  clip_lengths_[std::string(clip)] = std::max(0.0f, seconds);
}

void NullAudioOutput::Advance(float seconds) {
  if (paused_) return;
  // Finished voices are forgotten, so a long run does not grow the table.
  for (auto it = voices_.begin(); it != voices_.end();) {
    VoiceState& s = it->second;
    if (!s.loop) s.remaining -= seconds;
    if (!s.loop && s.remaining <= 0)
      it = voices_.erase(it);
    else
      ++it;
  }
}

const NullAudioOutput::VoiceState* NullAudioOutput::voice(Voice v) const {
  auto it = voices_.find(v);
  return it == voices_.end() ? nullptr : &it->second;
}

float NullAudioOutput::HeardVolume(Voice v) const {
  const VoiceState* s = voice(v);
  if (!s) return 0;
  return std::clamp(s->volume, 0.f, 1.f) * buses_[s->bus] * std::clamp(master_volume_, 0.f, 1.f);
}

int NullAudioOutput::PlayCount(std::string_view clip) const {
  auto it = play_counts_.find(clip);
  return it == play_counts_.end() ? 0 : it->second;
}

int NullAudioOutput::PlayingCount() const {
  return static_cast<int>(voices_.size());
}

}  // namespace platform
