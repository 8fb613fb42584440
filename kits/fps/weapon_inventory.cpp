#include "kits/fps/weapon_inventory.h"

#include <vector>

#include "engine/engine.h"
#include "engine/input.h"
#include "kits/fps/first_person_player.h"

namespace fps {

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
  // A press of the pointer that the interface took never reaches the Fire action.
  const engine::Input& input = engine().input();
  const auto* player = gameObject().GetComponent<FirstPersonPlayer>();
  if (player && (player->dead() || player->paused)) return;
  // Game time stopped by a pause of the mission or a dialog: the world is frozen, and so is the
  // gun.
  if (engine().timeScale() <= 0) return;
  if (input.Pressed(engine::actions::kSwitchWeapon)) NextWeapon();
  WeaponUnit* w = current();
  if (!w || !w->gameObject().activeInHierarchy()) return;
  if (input.Pressed(engine::actions::kReload)) w->Reload();
  const bool trigger =
      w->semiAuto ? input.Pressed(engine::actions::kFire) : input.Held(engine::actions::kFire);
  if (trigger) w->Fire();
}

}  // namespace fps
