#pragma once
// One crafting order: what to make and how many.
#include "kits/survival/items/item_definition.h"

namespace survival_kit {

struct CraftOrder {
  ItemDefinitionRef Result;
  int Amount = 1;
};

}  // namespace survival_kit
