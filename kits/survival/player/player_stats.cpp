#include "kits/survival/player/player_stats.h"

#include "kits/survival/items/inventory_manager.h"

namespace survival_kit {

void PlayerStats::OnStart() {
  inventory_ = InventoryManager::Instance();
  if (inventory_)
    inventory_->EquipmentChanged.AddListener({this, &PlayerStats::OnEquipmentChanged});
}

void PlayerStats::OnDestroy() {
  if (inventory_)
    inventory_->EquipmentChanged.RemoveListener({this, &PlayerStats::OnEquipmentChanged});
}

void PlayerStats::OnEquipmentChanged(ItemCell* const&) {
  PlayerHub* hub = Player();
  ItemGrid* worn = inventory_ ? inventory_->Collection(kEquipmentCollection) : nullptr;
  if (!hub || !worn) return;
  int defense = 0;
  for (const ItemSlot& s : worn->Slots)
    if (s.Holder->HasItem()) defense += s.Holder->CurrentItem->Definition().Defense;
  hub->members().Defense.Set(defense);
}

}  // namespace survival_kit
