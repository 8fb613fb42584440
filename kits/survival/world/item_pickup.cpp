#include "kits/survival/world/item_pickup.h"

#include "engine/engine.h"
#include "kits/survival/items/inventory_manager.h"

namespace survival_kit {

std::string ItemPickup::Prompt() const {
  if (!InteractionText.empty()) return InteractionText;
  std::string text = "Pick up " + itemName;
  if (amount > 1) text += " x" + std::to_string(amount);
  return text;
}

void ItemPickup::OnInteract(PlayerHub&) {
  InventoryManager* inventory = InventoryManager::Instance();
  if (!inventory || amount <= 0) return;
  amount -= inventory->AddItem(itemName, amount);
  if (amount <= 0) engine().Destroy(gameObject());
}

}  // namespace survival_kit
