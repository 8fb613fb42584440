#pragma once
// Turns the view from the hub's LookInput: yaw turns the body, pitch tilts the camera child,
// within limits. Every frame it sets ViewLocked (true while the pointer works the interface or
// the building wheel is open; the view then stays) and LookDirection, the way the camera faces.
#include "engine/game_object.h"
#include "engine/ref.h"
#include "kits/survival/hub/player_behaviour.h"

namespace survival_kit {

class LookController : public PlayerBehaviour {
 public:
  float sensitivity = 1.f;
  float minPitch = -80.f;
  float maxPitch = 80.f;
  engine::Ref<engine::GameObject> cameraObject;

  void OnUpdate() override;
  void Turn(float yaw_degrees, float pitch_degrees);
  float yaw() const;
  float pitch() const;
};

}  // namespace survival_kit
