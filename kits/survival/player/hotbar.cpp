#include "kits/survival/player/hotbar.h"

#include "kits/survival/items/inventory_manager.h"

namespace survival_kit {

void Hotbar::OnStart() {
  hooked_ = Player();
  inventory_ = InventoryManager::Instance();
  if (hooked_) hooked_->members().ScrollValue.AddChangeListener({this, &Hotbar::OnScroll});
  if (ItemGrid* grid = Grid())
    for (ItemSlot& s : grid->Slots) s.Holder->Updated.AddListener({this, &Hotbar::OnCellUpdated});
}

void Hotbar::OnDestroy() {
  if (hooked_) hooked_->members().ScrollValue.RemoveChangeListener({this, &Hotbar::OnScroll});
  if (ItemGrid* grid = Grid())
    for (ItemSlot& s : grid->Slots)
      s.Holder->Updated.RemoveListener({this, &Hotbar::OnCellUpdated});
}

ItemGrid* Hotbar::Grid() {
  return inventory_ ? inventory_->Collection(kHotbarCollection) : nullptr;
}

int Hotbar::slotCount() {
  ItemGrid* grid = Grid();
  return grid ? static_cast<int>(grid->Slots.size()) : 0;
}

bool Hotbar::Select(int index) {
  if (!hooked_) return false;
  if (index == SelectedIndex.Get()) index = -1;  // a second tap puts the item away
  ItemGrid* grid = Grid();
  ItemRef item;
  if (index >= 0) {
    if (!grid || index >= static_cast<int>(grid->Slots.size())) return false;
    item = grid->Slots[static_cast<size_t>(index)].Holder->CurrentItem;
  }
  if (item && item->Definition().Hand.Use == HandUse::None) item = nullptr;
  if (!hooked_->members().ChangeEquippedItem.Try(item, true)) return false;
  SelectedIndex.Set(index);
  return true;
}

void Hotbar::OnScroll() {
  PlayerMembers& m = hooked_->members();
  const float scroll = m.ScrollValue.Get();
  const int n = slotCount();
  if (scroll == 0 || n == 0 || m.SelectBuildable.Active()) return;
  const int current = SelectedIndex.Get();
  const int step = scroll > 0 ? -1 : 1;  // wheel up goes left
  const int next = current < 0 ? 0 : ((current + step) % n + n) % n;
  Select(next);
}

void Hotbar::OnCellUpdated(ItemCell* const& cell) {
  const int index = SelectedIndex.Get();
  ItemGrid* grid = Grid();
  if (!grid || index < 0 || grid->CellAt(static_cast<size_t>(index)) != cell) return;
  ItemRef item = cell->CurrentItem;
  if (item && item->Definition().Hand.Use == HandUse::None) item = nullptr;
  if (hooked_->members().EquippedItem.Get() != item)
    hooked_->members().ChangeEquippedItem.Try(item, true);
}

}  // namespace survival_kit
