#include "game/gameplay/fps_tuning.h"

#include "engine/game_object.h"
#include "kits/fps/first_person_movement.h"
#include "kits/fps/weapon_inventory.h"
#include "kits/fps/weapon_unit.h"

namespace game {

void ApplyFpsTuning(engine::GameObject& player, const CharacterTuning& tuning) {
  if (auto* movement = player.GetComponent<fps::FirstPersonMovement>()) {
    movement->walkSpeed = tuning.walkSpeed;
    movement->sprintSpeed = tuning.sprintSpeed;
    movement->accelerationSeconds = tuning.accelerationSeconds;
    movement->sprintSeconds = tuning.sprintSeconds;
  }
  if (auto* inventory = player.GetComponent<fps::WeaponInventory>())
    for (auto& ref : inventory->weapons)
      if (fps::WeaponUnit* weapon = ref.get()) {
        weapon->spreadScale = tuning.aimSpread;
        weapon->recoilDegrees = tuning.recoilDegrees;
      }
}

}  // namespace game
