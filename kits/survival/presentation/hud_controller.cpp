#include "kits/survival/presentation/hud_controller.h"

#include "kits/survival/hub/local_player_registry.h"
#include "kits/survival/hub/scene_singleton.h"
#include "kits/survival/items/inventory_manager.h"

namespace survival_kit {

HudController* HudController::Instance() {
  return SceneSingleton<HudController>::Get();
}

PlayerHub* HudController::Player() {
  if (!player) player = LocalPlayerRegistry::Get();
  return player.get();
}

void HudController::OnStart() {
  inventory_ = InventoryManager::Instance();
  if (inventory_)
    inventory_->InventoryOpen.AddChangeListener({this, &HudController::OnInventoryOpenChanged});
}

void HudController::OnDestroy() {
  if (inventory_)
    inventory_->InventoryOpen.RemoveChangeListener({this, &HudController::OnInventoryOpenChanged});
}

void HudController::OnInventoryOpenChanged() {
  if (!inventory_) return;
  if (!inventory_->InventoryOpen.Get())
    Page.Set(HudPage::None);
  else if (Page.Get() == HudPage::None)
    Page.Set(HudPage::Inventory);
}

bool HudController::OpenOn(HudPage page) {
  if (!inventory_) inventory_ = InventoryManager::Instance();
  if (inventory_ && !inventory_->InventoryOpen.Get() && !inventory_->Open()) return false;
  if (!inventory_) {
    PlayerHub* hub = Player();
    if (hub && (!hub->Alive() || hub->members().Sleep.Active())) return false;
  }
  Page.Set(page);
  return true;
}

bool HudController::OpenInventory() {
  return OpenOn(HudPage::Inventory);
}

bool HudController::OpenCrafting(const std::string& category) {
  if (!OpenOn(HudPage::Crafting)) return false;
  if (!category.empty()) RequestedCategory.SetAndForceUpdate(category);
  return true;
}

void HudController::Close() {
  if (inventory_ && inventory_->InventoryOpen.Get())
    inventory_->Close();
  else
    Page.Set(HudPage::None);
}

bool HudController::ToggleInventory() {
  if (Page.Get() != HudPage::None) {
    Close();
    return true;
  }
  return OpenInventory();
}

bool HudController::BuildingWheelOpen() {
  PlayerHub* hub = Player();
  return hub && hub->members().SelectBuildable.Active();
}

}  // namespace survival_kit
