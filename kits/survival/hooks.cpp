#include "kits/survival/hooks.h"

#include "engine/log.h"

namespace survival_kit {

namespace {
void Missing(const char* hook) {
  static bool told = false;
  if (told) return;
  told = true;
  engine::log::Error(std::string("Survival kit: the game installed no '") + hook +
                     "' hook; item collections stay empty.");
}
}  // namespace

Hooks& hooks() {
  static Hooks installed;
  return installed;
}

void ResetHooks() {
  hooks() = Hooks{};
}

std::shared_ptr<ItemCell> MakeCell() {
  if (!hooks().makeItemHolder) {
    Missing("makeItemHolder");
    return nullptr;
  }
  return hooks().makeItemHolder();
}

int AddToSlots(const ItemDefinitionRef& item, int amount, std::vector<ItemSlot>& slots,
               const std::vector<ItemPropertyValue>* properties) {
  if (!item || amount <= 0) return 0;
  if (!hooks().addToSlots) {
    Missing("addToSlots");
    return 0;
  }
  return hooks().addToSlots(item, amount, slots, properties);
}

int RemoveFromSlots(const std::string& itemName, int amount, std::vector<ItemSlot>& slots) {
  if (amount <= 0) return 0;
  if (!hooks().removeFromSlots) {
    Missing("removeFromSlots");
    return 0;
  }
  return hooks().removeFromSlots(itemName, amount, slots);
}

ItemGrid MakeGrid(std::string name, int count, EquipmentSlot accepts) {
  ItemGrid grid;
  grid.Name = std::move(name);
  for (int i = 0; i < count; ++i) {
    auto cell = MakeCell();
    if (!cell) break;
    grid.Slots.push_back({std::move(cell), accepts});
  }
  return grid;
}

}  // namespace survival_kit
