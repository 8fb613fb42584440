#pragma once
// Base of everything the player can use. The player's view ray tells the interactable it looks
// at when the look begins, while it lasts and when it ends; an interaction request acts on it.
// The base does nothing; doors, pickups, chests, sleep spots and stations override Interact.
// A disabled interactable is not offered to the player.
#include <string>

#include "engine/component.h"

namespace survival_kit {

class PlayerHub;

class Interactable : public engine::Component {
 public:
  // What the HUD shows at the centre while the player looks at it ("Open", "Sleep").
  std::string InteractionText;
  virtual std::string Prompt() const { return InteractionText; }

  virtual void OnRaycastStart(PlayerHub& /*player*/) {}
  virtual void OnRaycastUpdate(PlayerHub& /*player*/) {}
  virtual void OnRaycastEnd(PlayerHub& /*player*/) {}
  virtual void OnInteract(PlayerHub& /*player*/) {}
  virtual void OnInteractHold(PlayerHub& /*player*/) {}
};

}  // namespace survival_kit
