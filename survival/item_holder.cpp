#include "survival/item_holder.h"

ItemHolder::~ItemHolder() {
  if (CurrentItem) StopListening(*CurrentItem);
}

void ItemHolder::Listen(ItemInstance& item) {
  item.PropertyChanged.AddListener({this, &ItemHolder::On_PropertyChanged});
  item.StackChanged.AddListener({this, &ItemHolder::On_StackChanged});
}

void ItemHolder::StopListening(ItemInstance& item) {
  item.PropertyChanged.RemoveListener({this, &ItemHolder::On_PropertyChanged});
  item.StackChanged.RemoveListener({this, &ItemHolder::On_StackChanged});
}

void ItemHolder::SetItem(std::shared_ptr<ItemInstance> item) {
  if (CurrentItem) StopListening(*CurrentItem);
  CurrentItem = std::move(item);
  if (CurrentItem) Listen(*CurrentItem);
  Updated.Send(this);
}

bool ItemHolder::TryAddItem(
    const survival_kit::ItemDefinitionRef& itemData, int amount, int& added,
    const std::vector<survival_kit::ItemPropertyValue>* customPropertyValues) {
  added = 0;
  // Nothing to add: an empty cell must not be left holding a stack of none, nor a stack shrink.
  if (!itemData || amount <= 0) return false;
  if (CurrentItem && CurrentItem->Id() != itemData->Id) return false;
  if (!CurrentItem) {
    // The counts are set before the holder listens, so they reach nobody.
    CurrentItem = std::make_shared<ItemInstance>(itemData, 1, customPropertyValues);
    CurrentItem->SetCurrentInStack(0);
    Listen(*CurrentItem);
  }
  // Hold the stack: a watcher of Updated may empty the cell while it is being told.
  const std::shared_ptr<ItemInstance> item = CurrentItem;
  const int before = item->CurrentInStack();
  const int size = itemData->StackSize;
  // Compared with the room left, so an amount near the largest int cannot overflow the sum.
  const int target = amount <= size - before ? before + amount : size;
  item->SetCurrentInStack(target);
  added = target - before;
  Updated.Send(this);
  return added > 0;
}

void ItemHolder::RemoveFromStack(int amount, int& removed) {
  removed = 0;
  if (!CurrentItem) return;
  const std::shared_ptr<ItemInstance> item = CurrentItem;
  const int count = item->CurrentInStack();
  if (amount < count) {
    item->SetCurrentInStack(std::max(0, count - amount));
    removed = count - item->CurrentInStack();
    Updated.Send(this);
    return;
  }
  removed = count;
  SetItem(nullptr);
}

void ItemHolder::On_PropertyChanged(const survival_kit::ItemPropertyValue&) {
  Updated.Send(this);
}

void ItemHolder::On_StackChanged() {
  Updated.Send(this);
}
