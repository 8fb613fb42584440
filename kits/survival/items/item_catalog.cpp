#include "kits/survival/items/item_catalog.h"

namespace survival_kit {

ItemDefinitionRef ItemCatalog::FindByName(std::string_view name) const {
  for (const auto& d : Items)
    if (d->Name == name) return d;
  return nullptr;
}

ItemDefinitionRef ItemCatalog::FindById(int id) const {
  for (const auto& d : Items)
    if (d->Id == id) return d;
  return nullptr;
}

const PropertyDefinition* ItemCatalog::FindProperty(std::string_view name) const {
  for (const auto& p : Properties)
    if (p.Name == name) return &p;
  return nullptr;
}

std::vector<ItemDefinitionRef> ItemCatalog::RecipesIn(std::string_view category) const {
  std::vector<ItemDefinitionRef> out;
  for (const auto& d : Items)
    if (d->Recipe && d->Category == category) out.push_back(d);
  return out;
}

}  // namespace survival_kit
