#pragma once
// A workbench or a campfire: interacting opens the crafting window on its category.
#include <string>

#include "kits/survival/world/interactable.h"

namespace survival_kit {

class CraftingStation : public Interactable {
 public:
  std::string category;  // the tab to show ("" keeps the current one)

  std::string Prompt() const override {
    return InteractionText.empty() ? "Craft" : InteractionText;
  }
  void OnInteract(PlayerHub& player) override;
};

}  // namespace survival_kit
