#pragma once
// Points where the game plugs its rules into the kit. The kit declares item cells and the
// collections made of them; the game supplies the cell itself (its ItemHolder) and the rules
// that spread an amount over a collection's slots and take it out again. Empty hooks leave the
// collections without cells: the kit says so once and adds nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kits/survival/items/item_cell.h"
#include "kits/survival/items/item_definition.h"

namespace survival_kit {

struct Hooks {
  // A new, empty cell.
  std::function<std::shared_ptr<ItemCell>()> makeItemHolder;
  // Puts up to `amount` of the item into the slots, in list order; returns how many went in.
  std::function<int(const ItemDefinitionRef& item, int amount, std::vector<ItemSlot>& slots,
                    const std::vector<ItemPropertyValue>* properties)>
      addToSlots;
  // Takes up to `amount` of the named item out of the slots, in list order; returns how many
  // came out.
  std::function<int(const std::string& itemName, int amount, std::vector<ItemSlot>& slots)>
      removeFromSlots;
};

// The process's hooks; the game installs them once, tests replace them.
Hooks& hooks();
void ResetHooks();

// Cells and spreading through the hooks; a missing hook logs one error per process.
std::shared_ptr<ItemCell> MakeCell();
int AddToSlots(const ItemDefinitionRef& item, int amount, std::vector<ItemSlot>& slots,
               const std::vector<ItemPropertyValue>* properties = nullptr);
int RemoveFromSlots(const std::string& itemName, int amount, std::vector<ItemSlot>& slots);
// A grid of `count` new cells.
ItemGrid MakeGrid(std::string name, int count, EquipmentSlot accepts = EquipmentSlot::None);

}  // namespace survival_kit
