#pragma once
// Hit points of a non-player character. Damage that uses them up starts the death routine
// once: the game's kill hook first, then the kit's own handling: the character stops, its
// capsule no longer blocks, it falls over (unless `toppleOnDeath` is off, for a body that plays
// its own death) and its object is removed after `removeBodyDelay`.
//
// It is also what weapons of any kit hurt (engine::Damageable). A character whose health is kept
// elsewhere (an entity hub of another kit) overrides ReceiveDamage to pass the damage on, and
// calls Kill when that health runs out, so the kill hook and the removal stay the kit's.
#include <string>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/damageable.h"
#include "engine/ref.h"
#include "platform/clips.h"

namespace fps {

class NpcDamage : public engine::Component, public engine::Damageable {
 public:
  float hitPoints = 100.f;
  float fallSeconds = 0.6f;
  float removeBodyDelay = 4.f;  // after the fall
  bool toppleOnDeath = true;
  engine::Ref<engine::AudioSource> audioSource;
  std::string hurtClip{platform::clips::kHit};

  // A hit of `damage` points with nothing else known: ReceiveDamage.
  void ApplyDamage(float damage);
  bool IsAlive() const override { return !dead_; }
  // A hit of a weapon or creature of any kit. The damage step: takes hit points, and starts the
  // death routine when none are left.
  void ReceiveDamage(const engine::DamageInfo& damage) override;
  // Starts the death routine now, if it has not started.
  void Kill();
  bool dead() const { return dead_; }

 private:
  engine::Routine Die();
  bool dead_ = false;
};

}  // namespace fps
