#pragma once
// The first-person camera rig: names the player object it belongs to, follows the eye height
// (standing or crouched) and drops to the ground when the player dies.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace fps {

class CameraControl : public engine::Component {
 public:
  engine::Ref<engine::GameObject> playerObj;
  float eyeSpeed = 6.f;         // how fast the eye follows crouching, per second
  float deadEyeHeight = 0.25f;  // where the view lies after death

  void OnLateUpdate() override;
};

}  // namespace fps
