#pragma once
// A creature's set of sounds for one purpose (screams, growls, steps): Play picks one and plays
// it as a one-shot with the bank's own random volume. An action holds its banks by value, so
// each creature's copy remembers its own last clip.
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {
class AudioSource;
}

namespace survival {

class CreatureSoundBank {
 public:
  enum class Selection { Random, RandomButNotLast, InOrder };

  std::vector<std::string> m_Clips;
  engine::Vec2 m_VolumeRange{0.8f, 1.f};
  // The engine's audio plays every clip at its own pitch for now; the range is kept with the
  // bank's content for when it can vary it.
  engine::Vec2 m_PitchRange{0.95f, 1.05f};

  // The clip played, or "" when the bank is empty or there is no source. Random draws come from
  // the engine's seeded source.
  std::string Play(Selection selection, engine::AudioSource* source, float volume_factor = 1.f);
  int lastIndex() const { return last_; }

 private:
  int last_ = -1;
};

}  // namespace survival
