#include "survival/slot_collection_tools.h"

namespace SlotCollectionTools {

bool AddItem(const survival_kit::ItemDefinitionRef& itemData, int amount,
             std::vector<survival_kit::ItemSlot>& slots, int& added,
             const std::vector<survival_kit::ItemPropertyValue>* customPropertyValues) {
  added = 0;
  int remaining = amount;
  for (survival_kit::ItemSlot& slot : slots) {
    if (remaining <= 0) break;
    if (!slot.Holder) continue;
    int here = 0;
    slot.Holder->TryAddItem(itemData, remaining, here, customPropertyValues);
    added += here;
    remaining -= here;
  }
  return added > 0;
}

void RemoveItems(const std::string& itemName, int amount,
                 std::vector<survival_kit::ItemSlot>& slots, int& removed) {
  removed = 0;
  for (survival_kit::ItemSlot& slot : slots) {
    if (removed >= amount) break;
    if (!slot.Holder || !slot.Holder->HasItem() || slot.Holder->CurrentItem->Name() != itemName)
      continue;
    int here = 0;
    slot.Holder->RemoveFromStack(amount - removed, here);
    removed += here;
  }
}

}  // namespace SlotCollectionTools
