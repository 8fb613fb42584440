#pragma once
// Keeps the hub's Defense equal to the sum of what the worn equipment gives.
#include "engine/ref.h"
#include "kits/survival/hub/player_behaviour.h"
#include "kits/survival/items/item_cell.h"

namespace survival_kit {

class InventoryManager;

class PlayerStats : public PlayerBehaviour {
 public:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnEquipmentChanged(ItemCell* const& cell);
  engine::Ref<InventoryManager> inventory_;
};

}  // namespace survival_kit
