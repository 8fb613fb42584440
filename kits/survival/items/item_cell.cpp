#include "kits/survival/items/item_cell.h"

namespace survival_kit {

int ItemGrid::CountOf(const std::string& itemName) const {
  int n = 0;
  for (const auto& s : Slots)
    if (s.Holder && s.Holder->HasItem() && s.Holder->CurrentItem->Name() == itemName)
      n += s.Holder->CurrentItem->CurrentInStack();
  return n;
}

int ItemGrid::FreeCells() const {
  int n = 0;
  for (const auto& s : Slots)
    if (s.Holder && !s.Holder->HasItem()) ++n;
  return n;
}

}  // namespace survival_kit
