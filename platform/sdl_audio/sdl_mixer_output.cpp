#include "platform/sdl_audio/sdl_mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>

#include "platform/clips.h"
#include "platform/sdl_audio/clip_synth.h"

namespace platform {

SdlMixerOutput::SdlMixerOutput() : mix_(kSynthRate) {}

std::unique_ptr<SdlMixerOutput> SdlMixerOutput::Open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    *error = std::string("no audio: ") + SDL_GetError();
    return nullptr;
  }
  // No format changes allowed: SDL converts to the device, and the mix is made in this format.
  if (Mix_OpenAudioDevice(kSynthRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    *error = std::string("no audio device: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlMixerOutput> out(new SdlMixerOutput());
  out->opened_ = true;
  for (const clips::ClipInfo& info : clips::kAll)
    out->clips_[std::string(info.name)] =
        std::make_shared<const std::vector<float>>(SynthesizeClip(info.name, kSynthRate));
  // The whole mix is the game's: SDL_mixer's channels stay unused.
  Mix_HookMusic(&SdlMixerOutput::Fill, out.get());
  return out;
}

SdlMixerOutput::~SdlMixerOutput() {
  if (!opened_) return;
  Mix_HookMusic(nullptr, nullptr);  // waits for a callback under way
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerOutput::Fill(void* self, unsigned char* stream, int bytes) {
  auto* out = static_cast<SdlMixerOutput*>(self);
  out->mix_.Render(reinterpret_cast<int16_t*>(stream), bytes / 4);  // 2 channels x 16 bits
}

AudioOutput::Voice SdlMixerOutput::Play(std::string_view name, AudioBus bus, float volume,
                                        bool loop) {
  auto it = clips_.find(name);
  if (it == clips_.end() || !it->second || it->second->empty()) {
    if (std::find(unknown_.begin(), unknown_.end(), name) == unknown_.end()) {
      unknown_.emplace_back(name);
      if (onUnknownClip) onUnknownClip(name);
    }
    return -1;
  }
  return mix_.Play(name, it->second, bus, volume, loop);
}

void SdlMixerOutput::Stop(Voice voice) {
  mix_.Stop(voice);
}

void SdlMixerOutput::SetVoiceVolume(Voice voice, float volume) {
  mix_.SetVoiceVolume(voice, volume);
}

void SdlMixerOutput::SetVoicePan(Voice voice, float pan) {
  mix_.SetVoicePan(voice, pan);
}

bool SdlMixerOutput::IsPlaying(Voice voice) const {
  return mix_.IsPlaying(voice);
}

void SdlMixerOutput::SetBusVolume(AudioBus bus, float volume) {
  mix_.SetBusVolume(bus, volume);
}

void SdlMixerOutput::SetMasterVolume(float volume) {
  mix_.SetMasterVolume(volume);
}

void SdlMixerOutput::SetPaused(bool paused) {
  mix_.SetPaused(paused);
}

}  // namespace platform
