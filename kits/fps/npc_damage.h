#pragma once
// Hit points of a non-player character. Damage that uses them up starts the death routine
// once: the game's kill hook first, then the kit's own handling: the character stops, its
// capsule no longer blocks, it falls over and its object is removed after `removeBodyDelay`.
#include <string>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "platform/clips.h"

namespace fps {

class NpcDamage : public engine::Component {
 public:
  float hitPoints = 100.f;
  float fallSeconds = 0.6f;
  float removeBodyDelay = 4.f;  // after the fall
  engine::Ref<engine::AudioSource> audioSource;
  std::string hurtClip{platform::clips::kHit};

  // The damage step: takes hit points, and starts the death routine when none are left.
  void ApplyDamage(float damage);
  bool dead() const { return dead_; }

 private:
  engine::Routine Die();
  bool dead_ = false;
};

}  // namespace fps
