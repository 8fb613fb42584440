#include "kits/survival/world/container.h"

#include "kits/survival/hooks.h"
#include "kits/survival/items/inventory_manager.h"

namespace survival_kit {

void Container::OnCreate() {
  grid_ = MakeGrid(containerName, slots);
  InventoryManager* inventory = InventoryManager::Instance();
  const ItemCatalog* catalog = inventory ? inventory->Catalog() : nullptr;
  if (!catalog) return;
  for (const auto& [name, count] : startingItems)
    if (auto def = catalog->FindByName(name)) AddToSlots(def, count, grid_.Slots);
}

void Container::OnInteract(PlayerHub&) {
  if (InventoryManager* inventory = InventoryManager::Instance()) inventory->OpenContainer(*this);
}

}  // namespace survival_kit
