#pragma once
// The hotbar's selection: tapping a slot (Select) asks to take its item in hand, tapping it
// again puts the item away; scrolling steps through the slots while the building wheel is
// closed. When the selected slot's content changes, the hand follows it.
#include "engine/ref.h"
#include "kits/survival/hub/player_behaviour.h"
#include "kits/survival/items/item_cell.h"
#include "kits/survival/primitives/observed_value.h"

namespace survival_kit {

class InventoryManager;

class Hotbar : public PlayerBehaviour {
 public:
  ObservedValue<int> SelectedIndex{-1};  // -1: nothing selected

  void OnStart() override;
  void OnDestroy() override;

  // Selects a slot (or -1); false when the hand refused.
  bool Select(int index);
  int slotCount();

 private:
  void OnScroll();
  void OnCellUpdated(ItemCell* const& cell);
  ItemGrid* Grid();

  engine::Ref<PlayerHub> hooked_;
  engine::Ref<InventoryManager> inventory_;
};

}  // namespace survival_kit
