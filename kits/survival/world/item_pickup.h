#pragma once
// Items lying in the world (wood, stone, berries, a water skin). Interacting puts as many as fit
// into the inventory, then the hotbar; the pickup disappears once all are taken.
#include <string>

#include "kits/survival/world/interactable.h"

namespace survival_kit {

class ItemPickup : public Interactable {
 public:
  std::string itemName;
  int amount = 1;

  // "Pick up Wood x3", or "Pick up Wood" for one.
  std::string Prompt() const override;
  void OnInteract(PlayerHub& player) override;
};

}  // namespace survival_kit
