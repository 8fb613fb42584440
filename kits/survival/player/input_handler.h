#pragma once
// Turns the frame's input state into the player hub's requests: movement and look axes, running
// while held, crouch and jump, interaction, attacks, aiming while held, scrolling, the building
// wheel, placing and turning the building preview. It does nothing while the player is dead.
#include "kits/survival/hub/player_behaviour.h"
#include "kits/survival/player/input_state.h"

namespace survival_kit {

class PlayerInputHandler : public PlayerBehaviour {
 public:
  PlayerInputState state;

  void OnUpdate() override;
};

}  // namespace survival_kit
