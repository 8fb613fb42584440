#include "platform/sdl_audio/mix_bus.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kReleaseSeconds = 0.12f;  // the limiter's way back to full gain

float Unit(float v) {
  return v > 0 ? (v < 1 ? v : 1.f) : 0.f;  // a NaN reads as silence
}

}  // namespace

MixBus::MixBus(int sample_rate)
    : release_(1.f -
               std::exp(-1.f / (kReleaseSeconds * static_cast<float>(std::max(sample_rate, 1))))) {}

MixBus::Playing* MixBus::Find(Voice voice) {
  for (Playing& p : voices_)
    if (p.voice == voice) return &p;
  return nullptr;
}

const MixBus::Playing* MixBus::Find(Voice voice) const {
  for (const Playing& p : voices_)
    if (p.voice == voice) return &p;
  return nullptr;
}

MixBus::Voice MixBus::Play(std::string_view clip, Samples samples, AudioBus bus, float volume,
                           bool loop) {
  if (!samples || samples->empty()) return -1;
  std::lock_guard<std::mutex> lock(mutex_);
  // At the clip's cap the newest sound takes the oldest one's place: a burst of shots keeps
  // sounding as shots, not as a wall.
  int count = 0;
  auto oldest = voices_.end();
  for (auto it = voices_.begin(); it != voices_.end(); ++it)
    if (it->clip == clip) {
      ++count;
      if (oldest == voices_.end() || it->started < oldest->started) oldest = it;
    }
  if (count >= kMaxVoicesPerClip && oldest != voices_.end()) voices_.erase(oldest);
  Playing p;
  p.voice = next_voice_;
  next_voice_ = next_voice_ == 0x3fffffff ? 0 : next_voice_ + 1;
  p.clip = std::string(clip);
  p.samples = std::move(samples);
  p.loop = loop;
  p.bus = bus;
  p.volume = Unit(volume);
  p.started = started_++;
  voices_.push_back(std::move(p));
  return voices_.back().voice;
}

void MixBus::Stop(Voice voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [voice](const Playing& p) { return p.voice == voice; }),
                voices_.end());
}

void MixBus::SetVoiceVolume(Voice voice, float volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (Playing* p = Find(voice)) p->volume = Unit(volume);
}

bool MixBus::IsPlaying(Voice voice) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return voice >= 0 && Find(voice) != nullptr;
}

void MixBus::SetVoicePan(Voice voice, float pan) {
  std::lock_guard<std::mutex> lock(mutex_);
  Playing* p = Find(voice);
  if (!p) return;
  const float a = (std::clamp(pan, -1.f, 1.f) + 1.f) * 0.25f * 3.14159265f;
  // sqrt(2) keeps the middle at the level of an unpanned voice.
  p->left = std::cos(a) * 1.41421356f;
  p->right = std::sin(a) * 1.41421356f;
}

void MixBus::SetBusVolume(AudioBus bus, float volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  buses_.Set(bus, volume);
}

void MixBus::SetMasterVolume(float volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  master_ = Unit(volume);
}

void MixBus::SetPaused(bool paused) {
  std::lock_guard<std::mutex> lock(mutex_);
  paused_ = paused;
}

bool MixBus::paused() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return paused_;
}

int MixBus::VoicesOf(std::string_view clip) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                        [&](const Playing& p) { return p.clip == clip; }));
}

float MixBus::limiterGain() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return gain_;
}

void MixBus::Render(int16_t* out, int frames) {
  if (frames <= 0) return;
  std::lock_guard<std::mutex> lock(mutex_);
  const size_t n = static_cast<size_t>(frames);
  mix_.assign(2 * n, 0.f);
  if (!paused_) {
    for (Playing& p : voices_) {
      const std::vector<float>& s = *p.samples;
      const float gain = p.volume * buses_[p.bus] * master_;
      const float left = gain * p.left, right = gain * p.right;
      for (size_t i = 0; i < n && p.position < s.size(); ++i) {
        const float sample = s[p.position++];
        mix_[2 * i] += sample * left;
        mix_[2 * i + 1] += sample * right;
        if (p.position >= s.size() && p.loop) p.position = 0;
      }
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Playing& p) { return p.position >= p.samples->size(); }),
                  voices_.end());
  }
  // The limiter on the master bus: a peak above the ceiling is brought down to it at once, and
  // the gain comes back smoothly once the mix is quieter again. Both sides share one gain, so
  // the limiter never moves a sound across.
  const auto pcm = [](float sample) {
    return static_cast<int16_t>(std::lround(std::clamp(sample, -kCeiling, kCeiling) * 32767.f));
  };
  for (size_t i = 0; i < n; ++i) {
    const float level = std::max(std::abs(mix_[2 * i]), std::abs(mix_[2 * i + 1]));
    gain_ += (1.f - gain_) * release_;
    if (level * gain_ > kCeiling) gain_ = kCeiling / level;
    out[2 * i] = pcm(mix_[2 * i] * gain_);
    out[2 * i + 1] = pcm(mix_[2 * i + 1] * gain_);
  }
}

}  // namespace platform
