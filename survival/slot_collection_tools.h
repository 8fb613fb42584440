#pragma once
// Spreading amounts over an ordered list of slots, each with one holder. Adding matches items
// by id and goes to the first cell, in list order, that is empty or holds the same item with
// room left (stacks further down are not topped up first); removing matches by name, takes from
// the cells in list order and clears the cells it empties.
#include <string>
#include <vector>

#include "kits/survival/items/item_cell.h"

namespace SlotCollectionTools {

bool AddItem(const survival_kit::ItemDefinitionRef& itemData, int amount,
             std::vector<survival_kit::ItemSlot>& slots, int& added,
             const std::vector<survival_kit::ItemPropertyValue>* customPropertyValues = nullptr);

void RemoveItems(const std::string& itemName, int amount,
                 std::vector<survival_kit::ItemSlot>& slots, int& removed);

}  // namespace SlotCollectionTools
