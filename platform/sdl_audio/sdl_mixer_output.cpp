#include "platform/sdl_audio/sdl_mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/clips.h"
#include "platform/sdl_audio/clip_synth.h"

namespace platform {

namespace {

constexpr int kChannels = 32;
// A voice names its channel in the low bits and a serial above them, so a stale voice never
// stops the sound that later took its channel.
constexpr int kChannelBits = 6;

int MixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 128));
}

}  // namespace

std::unique_ptr<SdlMixerOutput> SdlMixerOutput::Open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    *error = std::string("no audio: ") + SDL_GetError();
    return nullptr;
  }
  // No format changes allowed: SDL converts to the device, and the clips can be made once in
  // this format.
  if (Mix_OpenAudioDevice(kSynthRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    *error = std::string("no audio device: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlMixerOutput> out(new SdlMixerOutput());
  out->opened_ = true;
  Mix_AllocateChannels(kChannels);
  out->channels_.assign(kChannels, ChannelState{});
  for (const clips::ClipInfo& info : clips::kAll) {
    const std::vector<float> mono = SynthesizeClip(info.name, kSynthRate);
    Clip& clip = out->clips_[std::string(info.name)];
    clip.pcm.resize(mono.size() * 4);
    for (size_t i = 0; i < mono.size(); ++i) {
      const Sint16 s = static_cast<Sint16>(std::lround(std::clamp(mono[i], -1.f, 1.f) * 32767));
      std::memcpy(&clip.pcm[i * 4], &s, 2);
      std::memcpy(&clip.pcm[i * 4 + 2], &s, 2);
    }
    clip.chunk = Mix_QuickLoad_RAW(clip.pcm.data(), static_cast<Uint32>(clip.pcm.size()));
  }
  return out;
}

SdlMixerOutput::~SdlMixerOutput() {
  if (!opened_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, clip] : clips_)
    if (clip.chunk) Mix_FreeChunk(clip.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioOutput::Voice SdlMixerOutput::Play(std::string_view name, AudioBus bus, float volume,
                                        bool loop) {
  auto it = clips_.find(name);
  if (it == clips_.end() || !it->second.chunk) {
    if (std::find(unknown_.begin(), unknown_.end(), name) == unknown_.end()) {
      unknown_.emplace_back(name);
      if (onUnknownClip) onUnknownClip(name);
    }
    return -1;
  }
  // Silent until its volume is set, so the first samples are not heard at the last voice's.
  const int free_channel = Mix_GroupAvailable(-1);
  if (free_channel < 0 || free_channel >= kChannels) return -1;  // every channel busy
  Mix_Volume(free_channel, 0);
  // A channel keeps its panning from the voice before: back to the middle.
  Mix_SetPanning(free_channel, 255, 255);
  const int channel = Mix_PlayChannel(free_channel, it->second.chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return -1;
  ChannelState& state = channels_[static_cast<size_t>(channel)];
  state.bus = bus;
  state.volume = volume;
  ApplyVolume(channel);
  // A sound started during the pause waits for the resume, as the ones already playing do.
  if (paused_) Mix_Pause(channel);
  serial_ = (serial_ + 1) & 0xffffff;
  const Voice voice = (serial_ << kChannelBits) | channel;
  state.voice = voice;
  return voice;
}

int SdlMixerOutput::ChannelOf(Voice voice) const {
  if (voice < 0) return -1;
  const int channel = voice & ((1 << kChannelBits) - 1);
  if (channel >= kChannels || channels_[static_cast<size_t>(channel)].voice != voice) return -1;
  return channel;
}

void SdlMixerOutput::Stop(Voice voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channels_[static_cast<size_t>(channel)].voice = -1;
}

void SdlMixerOutput::SetVoiceVolume(Voice voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  channels_[static_cast<size_t>(channel)].volume = volume;
  ApplyVolume(channel);
}

void SdlMixerOutput::SetVoicePan(Voice voice, float pan) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  // Constant power: the sound keeps its loudness as it moves across.
  const float a = (std::clamp(pan, -1.f, 1.f) + 1.f) * 0.25f * 3.14159265f;
  const auto level = [](float g) { return static_cast<Uint8>(std::lround(std::clamp(g, 0.f, 1.f) * 255)); };
  Mix_SetPanning(channel, level(std::cos(a) * 1.41421356f), level(std::sin(a) * 1.41421356f));
}

void SdlMixerOutput::ApplyVolume(int channel) {
  const ChannelState& state = channels_[static_cast<size_t>(channel)];
  Mix_Volume(channel, MixVolume(std::clamp(state.volume, 0.f, 1.f) * buses_[state.bus]));
}

void SdlMixerOutput::SetBusVolume(AudioBus bus, float volume) {
  buses_.Set(bus, volume);
  for (int channel = 0; channel < kChannels; ++channel)
    if (channels_[static_cast<size_t>(channel)].bus == bus) ApplyVolume(channel);
}

bool SdlMixerOutput::IsPlaying(Voice voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixerOutput::SetMasterVolume(float volume) {
  Mix_MasterVolume(MixVolume(volume));
}

void SdlMixerOutput::SetPaused(bool paused) {
  paused_ = paused;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

}  // namespace platform
