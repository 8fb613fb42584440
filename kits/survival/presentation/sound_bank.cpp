#include "kits/survival/presentation/sound_bank.h"

namespace survival_kit {

std::string SoundBank::Play(engine::Random& random, engine::AudioSource* source,
                            float volumeFactor) const {
  if (!source || clips.empty()) return "";
  const std::string& clip =
      clips[static_cast<size_t>(random.Range(0, static_cast<int>(clips.size())))];
  source->PlayOneShot(clip, volume * volumeFactor);
  return clip;
}

}  // namespace survival_kit
