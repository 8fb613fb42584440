#include "survival/startup_items.h"

#include "kits/survival/items/inventory_manager.h"

void StartupItems::OnStart() {
  auto* inventory = survival_kit::InventoryManager::Instance();
  if (!inventory) return;
  int added = 0;
  for (const ItemToAdd& item : m_InventoryItems)
    inventory->AddItemToCollection(item.Name(), item.Count(), survival_kit::kInventoryCollection,
                                   added);
  for (const ItemToAdd& item : m_HotbarItems)
    inventory->AddItemToCollection(item.Name(), item.Count(), survival_kit::kHotbarCollection,
                                   added);
}

namespace survival {

namespace {
std::vector<ItemToAdd> ReadList(const survival_kit::ContentSource& source,
                                const nlohmann::json& root, const std::string& member,
                                const survival_kit::ItemCatalog& catalog) {
  std::vector<ItemToAdd> out;
  for (survival_kit::EntryReader& e :
       survival_kit::EntryReader::Entries(source, root, member, survival_kit::Required::No)) {
    std::string name;
    int count = 1;
    e.Read("Name", name, survival_kit::Required::Yes);
    e.ReadAtLeast("Count", count, 1);
    if (e.ok() && !catalog.FindByName(name))
      e.Fail("Name", "'" + name + "' is not an item of items.json");
    if (e.Finish()) out.emplace_back(name, count);
  }
  return out;
}
}  // namespace

StartingItems LoadStartingItems(const survival_kit::ContentSource& source,
                                const survival_kit::ItemCatalog& catalog) {
  StartingItems items;
  auto root = survival_kit::ParseContent(source);
  if (!root) return items;
  items.Inventory = ReadList(source, *root, "Inventory", catalog);
  items.Hotbar = ReadList(source, *root, "Hotbar", catalog);
  for (auto it = root->begin(); it != root->end(); ++it)
    if (it.key() != "Inventory" && it.key() != "Hotbar")
      survival_kit::ContentError(source.file, it.key(), "is not a known member");
  return items;
}

}  // namespace survival
