#pragma once
// Gives the survivor a configured set of items once, when the level starts: the inventory list
// first, the hotbar list second. Items that do not fit are dropped silently; a name the catalogue
// does not know adds nothing.
//
// The lists come from content/survival/starting_items.json:
//   {"Inventory": [{"Name": "Wood", "Count": 3}, ...], "Hotbar": [{"Name": "Stone Axe"}, ...]}
// Count defaults to 1 and must be at least 1; Name is required and must name an item of the
// catalogue. A faulty entry is left out with one error line.
#include <string>
#include <vector>

#include "engine/component.h"
#include "kits/survival/content/content_entries.h"
#include "kits/survival/items/item_catalog.h"

class ItemToAdd {
 public:
  ItemToAdd() = default;
  ItemToAdd(std::string name, int count) : m_Name(std::move(name)), m_Count(count) {}
  const std::string& Name() const { return m_Name; }
  int Count() const { return m_Count; }

 private:
  std::string m_Name;
  int m_Count = 1;
};

class StartupItems : public engine::Component {
 public:
  std::vector<ItemToAdd> m_InventoryItems;
  std::vector<ItemToAdd> m_HotbarItems;

  void OnStart() override;
};

namespace survival {

struct StartingItems {
  std::vector<ItemToAdd> Inventory;
  std::vector<ItemToAdd> Hotbar;
};

StartingItems LoadStartingItems(const survival_kit::ContentSource& source,
                                const survival_kit::ItemCatalog& catalog);

}  // namespace survival
