#pragma once
// What the survival HUD shows, without drawing it: which page of the inventory window is open
// (the inventory with the equipment and any chest, or crafting), the crafting category asked
// for, and the player the HUD belongs to. The window itself opens and closes through the
// inventory; the building wheel is the player's SelectBuildable; the damage flash belongs to its
// own HUD piece. HUD pieces ask this controller for the player hub.
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "kits/survival/hub/player_hub.h"
#include "kits/survival/primitives/observed_value.h"

namespace survival_kit {

class InventoryManager;

enum class HudPage { None, Inventory, Crafting };

class HudController : public engine::Component {
 public:
  engine::Ref<PlayerHub> player;  // the local player when none

  ObservedValue<HudPage> Page{HudPage::None};
  // The crafting category a station asked for ("" for none); the crafting menu follows it.
  ObservedValue<std::string> RequestedCategory{std::string()};

  static HudController* Instance();
  PlayerHub* Player();

  void OnStart() override;
  void OnDestroy() override;

  // Open the window on a page; refused (false) while the player is dead or asleep.
  bool OpenInventory();
  bool OpenCrafting(const std::string& category = "");
  void Close();
  // The inventory key: opens on the inventory page, or closes.
  bool ToggleInventory();
  bool BuildingWheelOpen();

 private:
  void OnInventoryOpenChanged();
  bool OpenOn(HudPage page);
  engine::Ref<InventoryManager> inventory_;
};

}  // namespace survival_kit
