#include "kits/survival/brain/creature_sound_bank.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/engine.h"

namespace survival {

std::string CreatureSoundBank::Play(Selection selection, engine::AudioSource* source,
                                    float volume_factor) {
  if (m_Clips.empty() || !source) return "";
  engine::Random& random = source->engine().random();
  const int n = static_cast<int>(m_Clips.size());
  int pick = 0;
  switch (selection) {
    case Selection::Random:
      pick = random.Range(0, n);
      break;
    case Selection::RandomButNotLast:
      // One fewer choice, shifted past the last clip: uniform over the others.
      if (n == 1 || last_ < 0 || last_ >= n) {
        pick = random.Range(0, n);
      } else {
        pick = random.Range(0, n - 1);
        if (pick >= last_) ++pick;
      }
      break;
    case Selection::InOrder:
      pick = (last_ + 1) % n;
      break;
  }
  last_ = pick;
  const float lo = std::min(m_VolumeRange.x, m_VolumeRange.y);
  const float hi = std::max(m_VolumeRange.x, m_VolumeRange.y);
  const float volume = (hi > lo ? random.Range(lo, hi) : lo) * volume_factor;
  source->PlayOneShot(m_Clips[static_cast<size_t>(pick)], std::max(volume, 0.f));
  return m_Clips[static_cast<size_t>(pick)];
}

}  // namespace survival
