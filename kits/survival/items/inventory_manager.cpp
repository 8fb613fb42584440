#include "kits/survival/items/inventory_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "kits/survival/hooks.h"
#include "kits/survival/hub/local_player_registry.h"
#include "kits/survival/hub/scene_singleton.h"
#include "kits/survival/world/container.h"

namespace survival_kit {

InventoryManager* InventoryManager::Instance() {
  return SceneSingleton<InventoryManager>::Get();
}

void InventoryManager::OnCreate() {
  collections_.clear();
  collections_.push_back(MakeGrid(kInventoryCollection, inventorySlots));
  collections_.push_back(MakeGrid(kHotbarCollection, hotbarSlots));
  ItemGrid equipment;
  equipment.Name = kEquipmentCollection;
  for (EquipmentSlot kind : equipmentSlots)
    if (auto cell = MakeCell()) equipment.Slots.push_back({std::move(cell), kind});
  collections_.push_back(std::move(equipment));

  for (ItemGrid& grid : collections_) {
    const bool worn = grid.Name == kEquipmentCollection;
    for (ItemSlot& slot : grid.Slots) {
      slot.Holder->Updated.AddListener({this, &InventoryManager::OnCellUpdated});
      if (worn) slot.Holder->Updated.AddListener({this, &InventoryManager::OnEquipmentCellUpdated});
    }
  }
  HookPlayer();
}

void InventoryManager::OnDestroy() {
  if (hooked_player_)
    hooked_player_->Death.RemoveListener({this, &InventoryManager::OnPlayerDeath});
  for (ItemGrid& grid : collections_)
    for (ItemSlot& slot : grid.Slots) {
      slot.Holder->Updated.RemoveListener({this, &InventoryManager::OnCellUpdated});
      slot.Holder->Updated.RemoveListener({this, &InventoryManager::OnEquipmentCellUpdated});
    }
}

PlayerHub* InventoryManager::Player() {
  if (!player) player = gameObject().GetComponentInParent<PlayerHub>();
  if (!player) player = LocalPlayerRegistry::Get();
  return player.get();
}

void InventoryManager::HookPlayer() {
  PlayerHub* hub = Player();
  if (!hub || hooked_player_ == hub) return;
  if (hooked_player_)
    hooked_player_->Death.RemoveListener({this, &InventoryManager::OnPlayerDeath});
  hub->Death.AddListener({this, &InventoryManager::OnPlayerDeath});
  hooked_player_ = hub;
}

void InventoryManager::OnUpdate() {
  if (!hooked_player_) HookPlayer();
  if (!container_shown_) return;
  // A chest's window closes once the chest is gone or the player has walked away from it.
  if (!open_container_) {
    Close();
  } else if (hooked_player_) {
    const engine::Vec3 d =
        open_container_->transform().position() - hooked_player_->transform().position();
    if (glm::length(d) > containerReach) Close();
  }
}

ItemGrid* InventoryManager::Collection(const std::string& name) {
  for (ItemGrid& g : collections_)
    if (g.Name == name) return &g;
  return nullptr;
}

bool InventoryManager::AddItemToCollection(const std::string& itemName, int amount,
                                           const std::string& collection, int& added) {
  added = 0;
  if (!enabled()) return false;
  ItemGrid* grid = Collection(collection);
  if (!grid) {
    engine::log::Warning("No collection with the name '" + collection +
                         "' was found! No item added.");
    return false;
  }
  ItemDefinitionRef def = catalog ? catalog->FindByName(itemName) : nullptr;
  if (!def) return false;
  added = AddToSlots(def, amount, grid->Slots);
  return added > 0;
}

int InventoryManager::AddItem(const std::string& itemName, int amount) {
  int total = 0;
  for (const char* name : {kInventoryCollection, kHotbarCollection}) {
    if (amount - total <= 0) break;
    int added = 0;
    AddItemToCollection(itemName, amount - total, name, added);
    total += added;
  }
  return total;
}

int InventoryManager::RemoveItem(const std::string& itemName, int amount) {
  int total = 0;
  for (const char* name : {kInventoryCollection, kHotbarCollection}) {
    if (amount - total <= 0) break;
    if (ItemGrid* grid = Collection(name))
      total += RemoveFromSlots(itemName, amount - total, grid->Slots);
  }
  return total;
}

int InventoryManager::CountOf(const std::string& itemName) const {
  int n = 0;
  for (const ItemGrid& g : collections_)
    if (g.Name == kInventoryCollection || g.Name == kHotbarCollection) n += g.CountOf(itemName);
  return n;
}

bool InventoryManager::HasIngredients(const ItemDefinition& item, int amount) const {
  if (!item.Recipe || amount <= 0) return false;
  const ItemGrid* grid = nullptr;
  for (const ItemGrid& g : collections_)
    if (g.Name == kInventoryCollection) grid = &g;
  if (!grid) return false;
  for (const RecipeIngredient& ing : item.Recipe->Ingredients)
    if (grid->CountOf(ing.Name) < ing.Amount * amount) return false;
  return true;
}

bool InventoryManager::TryCraft(const std::string& itemName, int amount) {
  ItemDefinitionRef def = catalog ? catalog->FindByName(itemName) : nullptr;
  if (!def || !def->Recipe || amount <= 0) return false;
  return CraftRequest.Try(CraftOrder{def, amount});
}

bool InventoryManager::MoveItem(ItemGrid& fromGrid, size_t fromIndex, ItemGrid& toGrid,
                                size_t toIndex, int amount) {
  if (fromIndex >= fromGrid.Slots.size() || toIndex >= toGrid.Slots.size()) return false;
  ItemSlot& from = fromGrid.Slots[fromIndex];
  ItemSlot& to = toGrid.Slots[toIndex];
  if (from.Holder == to.Holder || !from.Holder->HasItem()) return false;
  std::shared_ptr<ItemInstance> item = from.Holder->CurrentItem;
  const int count = item->CurrentInStack();
  amount = amount < 0 ? count : std::clamp(amount, 1, count);
  if (!to.CanTake(item->Definition())) return false;

  if (!to.Holder->HasItem() && amount == count) {
    from.Holder->SetItem(nullptr);
    to.Holder->SetItem(item);
    return true;
  }
  if (!to.Holder->HasItem() || to.Holder->CurrentItem->Id() == item->Id()) {
    int added = 0;
    to.Holder->TryAddItem(item->DefinitionRef(), amount, added, &item->Properties());
    if (added <= 0) return false;
    int removed = 0;
    from.Holder->RemoveFromStack(added, removed);
    return true;
  }
  // Another item: whole stacks change places, when each cell takes the other's item.
  std::shared_ptr<ItemInstance> other = to.Holder->CurrentItem;
  if (amount != count || !from.CanTake(other->Definition())) return false;
  from.Holder->SetItem(other);
  to.Holder->SetItem(item);
  return true;
}

ItemCell* InventoryManager::FindCellOf(const ItemInstance* item) {
  if (!item) return nullptr;
  for (ItemGrid& g : collections_)
    for (ItemSlot& s : g.Slots)
      if (s.Holder->CurrentItem.get() == item) return s.Holder.get();
  if (open_container_)
    for (ItemSlot& s : open_container_->Items().Slots)
      if (s.Holder->CurrentItem.get() == item) return s.Holder.get();
  return nullptr;
}

bool InventoryManager::Open() {
  PlayerHub* hub = Player();
  if (hub && (!hub->Alive() || hub->members().Sleep.Active())) return false;
  InventoryOpen.Set(true);
  return true;
}

void InventoryManager::Close() {
  open_container_.reset();
  container_shown_ = false;
  InventoryOpen.Set(false);
}

bool InventoryManager::Toggle() {
  if (InventoryOpen.Get()) {
    Close();
    return true;
  }
  return Open();
}

bool InventoryManager::OpenContainer(Container& container) {
  if (!Open()) return false;
  open_container_ = &container;
  container_shown_ = true;
  return true;
}

void InventoryManager::EmptyAll() {
  for (ItemGrid& g : collections_)
    for (ItemSlot& s : g.Slots)
      if (s.Holder->HasItem()) s.Holder->SetItem(nullptr);
}

void InventoryManager::OnCellUpdated(ItemCell* const& cell) {
  ItemsChanged.Send(cell);
}

void InventoryManager::OnEquipmentCellUpdated(ItemCell* const& cell) {
  EquipmentChanged.Send(cell);
}

void InventoryManager::OnPlayerDeath() {
  if (InventoryOpen.Get()) Close();
  EmptyAll();
}

}  // namespace survival_kit
