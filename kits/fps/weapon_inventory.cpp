#include "kits/fps/weapon_inventory.h"

#include <vector>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "kits/fps/first_person_player.h"

namespace fps {

namespace {

// Whether a tap at this screen pixel lands on a widget that takes it or covers what lies below:
// a button, a panel or a picture (texts let taps through).
bool LandsOnInterface(engine::Engine& eng, engine::Vec2 at) {
  const std::vector<engine::UiElement*> list = eng.ui().DrawList();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    const engine::UiElement* e = *it;
    if (!e->ScreenRect().Contains(at) || !e->GroupsBlockRaycasts()) continue;
    if (dynamic_cast<const engine::UiButton*>(e) || dynamic_cast<const engine::UiPanel*>(e) ||
        dynamic_cast<const engine::UiImage*>(e))
      return true;
  }
  return false;
}

}  // namespace

WeaponUnit* WeaponInventory::current() const {
  if (currentWeapon < 0 || currentWeapon >= static_cast<int>(weapons.size())) return nullptr;
  return weapons[currentWeapon].get();
}

void WeaponInventory::ShowOnly(int index) {
  for (int i = 0; i < static_cast<int>(weapons.size()); ++i)
    if (WeaponUnit* w = weapons[i].get()) w->gameObject().SetActive(i == index);
}

void WeaponInventory::OnStart() {
  WeaponUnit* in_hand = current();
  if (!in_hand || !in_hand->haveWeapon) {
    currentWeapon = -1;
    for (int i = 0; i < static_cast<int>(weapons.size()); ++i)
      if (weapons[i] && weapons[i]->haveWeapon) {
        currentWeapon = i;
        break;
      }
  }
  ShowOnly(currentWeapon);
}

bool WeaponInventory::SelectWeapon(int index) {
  if (index < 0 || index >= static_cast<int>(weapons.size())) return false;
  WeaponUnit* w = weapons[index].get();
  if (!w || !w->haveWeapon) return false;
  currentWeapon = index;
  ShowOnly(index);
  return true;
}

bool WeaponInventory::NextWeapon() {
  const int n = static_cast<int>(weapons.size());
  for (int step = 1; step < n; ++step) {
    const int i = ((currentWeapon < 0 ? -1 : currentWeapon) + step + n) % n;
    if (weapons[i] && weapons[i]->haveWeapon) return SelectWeapon(i);
  }
  return false;
}

void WeaponInventory::GiveAllWeaponsAndAmmo() {
  for (auto& ref : weapons)
    if (WeaponUnit* w = ref.get()) {
      w->haveWeapon = true;
      w->FillAmmo();
    }
  if (!current()) NextWeapon();
}

void WeaponInventory::OnUpdate() {
  const engine::Input& input = engine().input();
  if (input.GetMouseButtonDown(0))
    trigger_on_interface_ =
        input.GetPointerButtonDown(0) && LandsOnInterface(engine(), input.pressPosition());
  else if (!input.GetMouseButton(0))
    trigger_on_interface_ = false;

  const auto* player = gameObject().GetComponent<FirstPersonPlayer>();
  if (player && (player->dead() || player->paused)) return;
  // Game time stopped by a pause of the mission or a dialog: the world is frozen, and so is the
  // gun.
  if (engine().timeScale() <= 0) return;
  if (input.GetKeyDown("Q")) NextWeapon();
  WeaponUnit* w = current();
  if (!w || !w->gameObject().activeInHierarchy()) return;
  if (input.GetKeyDown("R")) w->Reload();
  const bool trigger = w->semiAuto ? input.GetMouseButtonDown(0) : input.GetMouseButton(0);
  if (trigger && !trigger_on_interface_) w->Fire();
}

}  // namespace fps
