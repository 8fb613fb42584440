#pragma once
// One category tab of the crafting window. Pressing it (its button's operation) sends Pressed
// with the tab; the crafting menu listens.
#include <string>

#include "engine/component.h"
#include "kits/survival/primitives/signal.h"

namespace survival_kit {

class CraftingTab : public engine::Component {
 public:
  std::string DisplayName;  // shown in the window's title
  std::string Category;     // the catalogue category whose recipes the tab lists
  Signal<CraftingTab*> Pressed;

  void Press() { Pressed.Send(this); }
};

}  // namespace survival_kit
