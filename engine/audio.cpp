#include "engine/audio.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "platform/null_audio_output.h"

namespace engine {

Audio::Audio(Engine& engine)
    : engine_(engine), output_(std::make_shared<platform::NullAudioOutput>()) {}
Audio::~Audio() = default;

void Audio::SetPaused(bool p) {
  paused_ = p;
  output_->SetPaused(paused_ || held_);
}

void Audio::SetHeld(bool held) {
  held_ = held;
  output_->SetPaused(paused_ || held_);
}

void Audio::SetVolume(float v) {
  volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
  output_->SetMasterVolume(volume_);
}

void Audio::SetBusVolume(platform::AudioBus bus, float v) {
  buses_.Set(bus, v);
  output_->SetBusVolume(bus, buses_[bus]);
}

void Audio::SetOutput(std::shared_ptr<platform::AudioOutput> out) {
  output_ = out ? std::move(out) : std::make_shared<platform::NullAudioOutput>();
  output_->SetMasterVolume(volume_);
  for (platform::AudioBus bus : platform::kAudioBuses) output_->SetBusVolume(bus, buses_[bus]);
  output_->SetPaused(paused_ || held_);
}

int Audio::PlayCount(std::string_view clip) const {
  const auto it = play_counts_.find(clip);
  return it == play_counts_.end() ? 0 : it->second;
}

int Audio::Start(const std::string& clip, platform::AudioBus bus, float volume, bool loop,
                 const std::string& source, std::optional<Vec3> position) {
  if (clip.empty()) return -1;
  if (history_.size() >= kHistoryLimit) history_.pop_front();
  history_.push_back({clip, volume, source, bus, position});
  ++plays_;
  ++play_counts_[clip];
  return output_->Play(clip, bus, volume, loop);
}

void AudioSource::Play() {
  Stop();
  ++play_count_;
  voice_ =
      engine().audio().Start(clip, bus, volume, loop, gameObject().name(), transform().position());
}

void AudioSource::Stop() {
  if (voice_ >= 0) engine().audio().output().Stop(voice_);
  voice_ = -1;
}

void AudioSource::PlayOneShot(const std::string& one_shot, float volume_scale,
                              std::optional<platform::AudioBus> on_bus) {
  ++play_count_;
  engine().audio().Start(one_shot, on_bus.value_or(bus), volume * volume_scale, false,
                         gameObject().name(), transform().position());
}

bool AudioSource::isPlaying() const {
  return voice_ >= 0 && engine().audio().output().IsPlaying(voice_);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
  Stop();
}
void AudioSource::OnDestroy() {
  Stop();
}

}  // namespace engine
