#include "engine/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "platform/null_audio_output.h"

namespace engine {

Audio::Audio(Engine&) : output_(std::make_shared<platform::NullAudioOutput>()) {}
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
                 const std::string& source, float gain, std::optional<Vec3> position) {
  if (clip.empty()) return -1;
  if (history_.size() >= kHistoryLimit) history_.pop_front();
  history_.push_back({clip, volume, source, bus, position});
  ++plays_;
  ++play_counts_[clip];
  return output_->Play(clip, bus, volume * gain, loop);
}

Audio::Placement Audio::Place(const Vec3& position, float blend, float min_distance,
                              float max_distance) const {
  Placement p;
  blend = std::clamp(blend, 0.f, 1.f);
  const Camera* listener = Camera::Main();
  if (!listener || blend <= 0) return p;
  const Transform& ear = listener->transform();
  const Vec3 to = position - ear.position();
  const float distance = glm::length(to);
  if (!std::isfinite(distance)) return p;
  const float near = std::max(min_distance, 0.01f);
  const float far = std::max(max_distance, near + 0.01f);
  // Inverse distance from the near radius, eased to silence at the far one.
  float gain = near / std::max(distance, near);
  const float t = std::clamp((distance - far * 0.6f) / (far * 0.4f), 0.f, 1.f);
  gain *= 1.f - t * t * (3 - 2 * t);
  float pan = 0;
  if (distance > 1e-3f) pan = glm::dot(to / distance, ear.rotation() * Vec3{1, 0, 0}) * 0.85f;
  p.gain = 1.f + (gain - 1.f) * blend;
  p.pan = pan * blend;
  return p;
}

int Audio::PlayAt(const std::string& clip, const Vec3& position, float volume,
                  platform::AudioBus bus, float min_distance, float max_distance,
                  const std::string& source) {
  if (clip.empty()) return -1;
  const Placement p = Place(position, 1.f, min_distance, max_distance);
  if (history_.size() >= kHistoryLimit) history_.pop_front();
  history_.push_back({clip, volume, source, bus, position});
  ++plays_;
  ++play_counts_[clip];
  const int voice = output_->Play(clip, bus, volume * p.gain, false);
  if (voice >= 0 && p.pan != 0) output_->SetVoicePan(voice, p.pan);
  return voice;
}

void AudioSource::Play() {
  Stop();
  ++play_count_;
  voice_ = engine().audio().Start(clip, bus, volume, loop, gameObject().name(), 1.f,
                                  transform().position());
}

void AudioSource::Stop() {
  if (voice_ >= 0) engine().audio().output().Stop(voice_);
  voice_ = -1;
}

void AudioSource::PlayOneShot(const std::string& one_shot, float volume_scale,
                              std::optional<platform::AudioBus> on_bus) {
  ++play_count_;
  if (spatialBlend > 0) {
    Audio& audio = engine().audio();
    const Audio::Placement p =
        audio.Place(transform().position(), spatialBlend, minDistance, maxDistance);
    const int voice = audio.Start(one_shot, on_bus.value_or(bus), volume * volume_scale, false,
                                  gameObject().name(), p.gain, transform().position());
    if (voice >= 0 && p.pan != 0) audio.output().SetVoicePan(voice, p.pan);
    return;
  }
  engine().audio().Start(one_shot, on_bus.value_or(bus), volume * volume_scale, false,
                         gameObject().name(), 1.f, transform().position());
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
