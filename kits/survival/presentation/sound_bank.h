#pragma once
// A set of clips for one kind of sound (death cries, footsteps on grass). Playing picks one at
// random, so repeats do not sound the same.
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/random.h"

namespace survival_kit {

struct SoundBank {
  std::vector<std::string> clips;
  float volume = 1.f;

  // One clip chosen uniformly at random, as a one-shot on `source` at volume × factor. Nothing
  // without a source or clips. Returns the clip played ("" for none).
  std::string Play(engine::Random& random, engine::AudioSource* source,
                   float volumeFactor = 1.f) const;
};

}  // namespace survival_kit
