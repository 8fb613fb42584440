#include "kits/survival/world/sleep_spot.h"

#include "engine/game_object.h"
#include "kits/survival/hub/player_hub.h"

namespace survival_kit {

void SleepSpot::OnInteract(PlayerHub& player) {
  player.members().StartSleeping.Try(this);
}

engine::Vec3 SleepSpot::SpawnPosition() const {
  return transform().TransformPoint(spawnOffset);
}

}  // namespace survival_kit
