#pragma once
// How a weapon moves in the hands, on top of where it rests under the pivot: a slow idle sway, a
// bob while walking (stronger when running), a lag behind the turning view, the kick of each shot
// (back and up, settling again), the reload (the gun dips and rolls while the magazine drops out
// and goes back in) and the raise when it is taken out. It also shows the muzzle flash for a
// moment after each shot. It only moves what is drawn: shots leave from the camera.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
}

namespace fps {

class WeaponUnit;

class WeaponMotion : public engine::Component {
 public:
  engine::Ref<WeaponUnit> weapon;
  engine::Ref<engine::GameObject> magazine;  // drops out while reloading
  engine::Ref<engine::GameObject> flash;     // on for a moment after each shot
  engine::Vec3 restPosition{0, 0, 0};        // the weapon's local pose when still
  engine::Vec3 restAngles{0, 0, 0};          // pitch, yaw, roll of that pose
  float kick = 1.f;                          // the recoil's size (a pistol flips more)
  float flashSeconds = 0.05f;

  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  float bob_phase_ = 0;
  float raise_ = 1;  // 1 just taken out, 0 in position
  float lag_yaw_ = 0, lag_pitch_ = 0;
  engine::Quat last_view_{1, 0, 0, 0};
  bool has_view_ = false;
  engine::Vec3 magazine_rest_{0, 0, 0};
  bool magazine_known_ = false;
  double flash_for_shot_ = -1;
};

}  // namespace fps
