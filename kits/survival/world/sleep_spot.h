#pragma once
// A bed, a sleeping bag: interacting asks to sleep here. The player wakes at the spawn position,
// which also becomes where the player comes back after dying.
#include "engine/math.h"
#include "kits/survival/world/interactable.h"

namespace survival_kit {

class SleepSpot : public Interactable {
 public:
  engine::Vec3 spawnOffset{0, 0, 0};  // in the spot's own space

  std::string Prompt() const override {
    return InteractionText.empty() ? "Sleep" : InteractionText;
  }
  void OnInteract(PlayerHub& player) override;
  engine::Vec3 SpawnPosition() const;
};

}  // namespace survival_kit
