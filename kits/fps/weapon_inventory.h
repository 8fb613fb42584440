#pragma once
// The player's weapon set: which weapons exist, which are owned, which one is in hand. Reads
// the fire control (pointer button 0, held for automatic weapons, pressed for semi-automatic
// ones), "R" to reload and "Q" for the next owned weapon, while the player is alive, not paused
// and game time runs. A press of the pointer that lands on the interface (a HUD button, a
// dialog) belongs to the interface and fires nothing, for as long as it is held. Only the
// weapon in hand is active.
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "kits/fps/weapon_unit.h"

namespace fps {

class WeaponInventory : public engine::Component {
 public:
  std::vector<engine::Ref<WeaponUnit>> weapons;
  int currentWeapon = 0;

  void OnStart() override;
  void OnUpdate() override;

  WeaponUnit* current() const;
  // Puts the weapon at `index` in hand; false when there is none or it is not owned.
  bool SelectWeapon(int index);
  // The next owned weapon after the one in hand (wrapping); false when there is no other.
  bool NextWeapon();
  // Every weapon of the set becomes owned, with a full magazine and reserve.
  void GiveAllWeaponsAndAmmo();

 private:
  void ShowOnly(int index);
  bool trigger_on_interface_ = false;
};

}  // namespace fps
