#pragma once
// The player's items: the collections "Inventory" and "Hotbar", the equipment holders, the open
// state of the inventory window (and of a chest shown beside it), the craft request and the
// moves the HUD makes by drag and drop. One per scene, on the player; reached as a scene
// singleton.
//
// The cells come from the game through the kit's hooks, so all stacking follows the game's
// rules. On the player's death the window closes and every collection is emptied.
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "kits/survival/crafting/craft_order.h"
#include "kits/survival/hub/player_hub.h"
#include "kits/survival/items/item_catalog.h"
#include "kits/survival/items/item_cell.h"
#include "kits/survival/primitives/observed_value.h"
#include "kits/survival/primitives/signal.h"
#include "kits/survival/primitives/try_action.h"
#include "kits/survival/world/container.h"

namespace survival_kit {

inline constexpr const char* kInventoryCollection = "Inventory";
inline constexpr const char* kHotbarCollection = "Hotbar";
inline constexpr const char* kEquipmentCollection = "Equipment";

class InventoryManager : public engine::Component {
 public:
  // --- Configuration ---
  int inventorySlots = 24;
  int hotbarSlots = 6;
  std::vector<EquipmentSlot> equipmentSlots = {EquipmentSlot::Head, EquipmentSlot::Torso,
                                               EquipmentSlot::Legs, EquipmentSlot::Feet};
  std::shared_ptr<const ItemCatalog> catalog;
  float containerReach = 3.5f;  // a chest's window closes when the player walks farther away
  // The player whose death empties the collections; the hub on this object or above, else the
  // local player.
  engine::Ref<PlayerHub> player;

  // --- State and notifications ---
  ObservedValue<bool> InventoryOpen{false};
  // Every Updated of every equipment holder, with that holder (at least once per change of
  // worn equipment, often twice).
  Signal<ItemCell*> EquipmentChanged;
  // Every Updated of every cell of the player's collections.
  Signal<ItemCell*> ItemsChanged;
  // An order for the crafting queue, which is the tryer.
  TryAction<CraftOrder> CraftRequest;

  static InventoryManager* Instance();

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  const ItemCatalog* Catalog() const { return catalog.get(); }
  PlayerHub* Player();

  ItemGrid* Collection(const std::string& name);
  std::vector<ItemGrid>& Collections() { return collections_; }

  // Adds `amount` of the named item to the named collection. False when the manager is
  // disabled, when there is no such collection (with a warning), when the catalogue has no such
  // item, and when nothing fitted; `added` says how many went in.
  bool AddItemToCollection(const std::string& itemName, int amount, const std::string& collection,
                           int& added);
  // Adds to the inventory first, the hotbar after; returns how many went in.
  int AddItem(const std::string& itemName, int amount);
  // Takes up to `amount` of the named item out of the inventory and then the hotbar; returns how
  // many came out.
  int RemoveItem(const std::string& itemName, int amount);
  // How many of the item the inventory and the hotbar hold together.
  int CountOf(const std::string& itemName) const;
  // The inventory holds every ingredient of `amount` units of the item (crafting pays from the
  // inventory alone).
  bool HasIngredients(const ItemDefinition& item, int amount) const;
  // Asks the crafting queue for an order (the craft button).
  bool TryCraft(const std::string& itemName, int amount);

  // Drag and drop: moves `amount` (all when -1) from one cell to another. Onto an empty cell it
  // moves or splits; onto the same item it stacks what fits; onto another item it swaps whole
  // stacks. Equipment cells take only their kind. False when nothing moved.
  bool MoveItem(ItemGrid& fromGrid, size_t fromIndex, ItemGrid& toGrid, size_t toIndex,
                int amount = -1);
  // The cell of any of the player's collections (or the open chest) that holds this stack.
  ItemCell* FindCellOf(const ItemInstance* item);

  // The window. Opening is refused while the player is dead or asleep.
  bool Open();
  void Close();
  bool Toggle();
  // Opens the window with a chest beside it.
  bool OpenContainer(Container& container);
  Container* OpenedContainer() const { return open_container_.get(); }

  // Empties every collection (the player's death).
  void EmptyAll();

 private:
  void OnCellUpdated(ItemCell* const& cell);
  void OnEquipmentCellUpdated(ItemCell* const& cell);
  void OnPlayerDeath();
  void HookPlayer();

  std::vector<ItemGrid> collections_;
  engine::Ref<Container> open_container_;
  bool container_shown_ = false;
  engine::Ref<PlayerHub> hooked_player_;
};

}  // namespace survival_kit
