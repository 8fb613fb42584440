#pragma once
// The player's weapon set: which weapons exist, which are owned, which one is in hand. Reads
// the Fire action (held for automatic weapons, pressed for semi-automatic ones), Reload and
// SwitchWeapon (the next owned weapon), while the player is alive, not paused and game time
// runs. A press of the pointer that the interface takes (a HUD button, a dialog) never reaches
// Fire, for as long as it is held. Only the weapon in hand is active.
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
};

}  // namespace fps
