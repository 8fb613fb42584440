#pragma once
// The item catalogue: every item definition of the game, the categories they are sorted into
// (the crafting window's tabs) and the property kinds items may carry. A settings asset: the
// game loads it from content/survival/ and reaches it as a singleton asset.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kits/survival/items/item_definition.h"

namespace survival_kit {

class ItemCatalog {
 public:
  std::vector<std::string> Categories;
  std::vector<PropertyDefinition> Properties;
  std::vector<ItemDefinitionRef> Items;

  ItemDefinitionRef FindByName(std::string_view name) const;
  ItemDefinitionRef FindById(int id) const;
  const PropertyDefinition* FindProperty(std::string_view name) const;
  // Items with a recipe in this category, in catalogue order.
  std::vector<ItemDefinitionRef> RecipesIn(std::string_view category) const;
};

}  // namespace survival_kit
