#pragma once
// One cell of any item collection: an inventory or hotbar slot, an equipment slot, a chest's
// slot. It holds at most one stack and tells its watchers through Updated whenever anything
// about its content changes, including changes made to the held item itself. All stacking goes
// through here: how much fits lives in TryAddItem, how items come out in RemoveFromStack.
//
// While it holds an item, the holder listens to that item's property and stack signals, and to
// no other item's.
#include <memory>
#include <vector>

#include "kits/survival/items/item_cell.h"
#include "kits/survival/items/item_instance.h"

class ItemHolder : public survival_kit::ItemCell {
 public:
  using ItemInstance = survival_kit::ItemInstance;

  ~ItemHolder() override;

  void SetItem(std::shared_ptr<ItemInstance> item) override;
  bool TryAddItem(
      const survival_kit::ItemDefinitionRef& itemData, int amount, int& added,
      const std::vector<survival_kit::ItemPropertyValue>* customPropertyValues = nullptr) override;
  void RemoveFromStack(int amount, int& removed) override;

  void On_PropertyChanged(const survival_kit::ItemPropertyValue& propertyValue);
  void On_StackChanged();

 private:
  void Listen(ItemInstance& item);
  void StopListening(ItemInstance& item);
};
