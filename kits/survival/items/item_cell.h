#pragma once
// One cell of an item collection (an inventory or hotbar slot, an equipment slot, a chest's
// slot). The cell's data and the calls the kit makes on it live here; how much fits into a cell
// and how items come out of it are the game's rules, so the game supplies the concrete cell
// (its ItemHolder) through the kit's hooks and every collection is made of those.
//
// Updated is sent, with the cell, whenever anything about the content changes, including
// changes made to the held item itself.
#include <memory>
#include <string>
#include <vector>

#include "kits/survival/items/item_definition.h"
#include "kits/survival/items/item_instance.h"
#include "kits/survival/primitives/signal.h"

namespace survival_kit {

class ItemCell {
 public:
  ItemCell() = default;
  virtual ~ItemCell() = default;
  ItemCell(const ItemCell&) = delete;
  ItemCell& operator=(const ItemCell&) = delete;

  Signal<ItemCell*> Updated;
  // The held stack, or none. A plain write here tells nobody; changes go through SetItem.
  std::shared_ptr<ItemInstance> CurrentItem;

  bool HasItem() const { return CurrentItem != nullptr; }

  // Replaces the content (none empties the cell).
  virtual void SetItem(std::shared_ptr<ItemInstance> item) = 0;
  // Puts up to `amount` of the item into the cell; `added` says how many went in.
  virtual bool TryAddItem(const ItemDefinitionRef& itemData, int amount, int& added,
                          const std::vector<ItemPropertyValue>* customPropertyValues = nullptr) = 0;
  // Takes up to `amount` out of the cell; `removed` says how many came out.
  virtual void RemoveFromStack(int amount, int& removed) = 0;
};

// One place in a collection: its cell and, for equipment, the one kind of item it takes.
struct ItemSlot {
  std::shared_ptr<ItemCell> Holder;
  EquipmentSlot Accepts = EquipmentSlot::None;  // None: any item

  bool CanTake(const ItemDefinition& item) const {
    return Accepts == EquipmentSlot::None || item.Slot == Accepts;
  }
};

// A named, ordered collection of slots: "Inventory", "Hotbar", "Equipment", a chest. The HUD
// draws one grid per collection.
class ItemGrid {
 public:
  std::string Name;
  std::vector<ItemSlot> Slots;

  int CountOf(const std::string& itemName) const;
  int FreeCells() const;
  ItemCell* CellAt(size_t index) const {
    return index < Slots.size() ? Slots[index].Holder.get() : nullptr;
  }
};

}  // namespace survival_kit
