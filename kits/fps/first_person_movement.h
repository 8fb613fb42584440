#pragma once
// Walking, sprinting, crouching, jumping and falling of the player, on the object's
// CharacterController (added if missing), driven by the Move, Sprint, Crouch (a toggle) and
// Jump actions. The head under `waterLevel` means drowning.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {
class CharacterController;
}

namespace fps {

class FirstPersonPlayer;

class FirstPersonMovement : public engine::Component {
 public:
  float walkSpeed = 4.5f;
  float sprintSpeed = 7.5f;
  float crouchSpeed = 2.f;
  float jumpSpeed = 5.5f;
  float gravity = 20.f;
  float standEyeHeight = 1.6f;
  float crouchEyeHeight = 0.9f;
  float waterLevel = -1000.f;
  float breathSeconds = 6.f;          // under water before drowning hurts
  float drownDamagePerSecond = 15.f;  // afterwards
  float fallDamageSpeed = 18.f;       // landing faster than this hurts
  float fallDamagePerSpeed = 6.f;
  // Seconds from standing to walking speed (and back); 0 moves at full speed at once.
  float accelerationSeconds = 0.f;
  // How long a sprint lasts from a full breath; 0 never tires. A spent sprint comes back over
  // `sprintRecoverySeconds` and can be used again once a third of it is back.
  float sprintSeconds = 0.f;
  float sprintRecoverySeconds = 4.f;

  // The movement inputs of this frame (-1 .. 1), read from the input unless the player is
  // paused or dead.
  float inputX = 0;
  float inputY = 0;
  // Stops sprinting until the sprint key is let go.
  bool cancelSprint = false;
  bool sprintActive = false;
  bool crouched = false;
  bool grounded = false;
  bool drowning = false;

  void OnCreate() override;
  void OnUpdate() override;

  float eyeHeight() const { return crouched ? crouchEyeHeight : standEyeHeight; }
  // 0 .. 1 of the sprint left; 1 when sprinting never tires.
  float sprintLeft() const { return sprintSeconds > 0 ? breath_ : 1.f; }
  engine::Vec3 velocity() const { return velocity_; }

 private:
  engine::Ref<engine::CharacterController> controller_;
  engine::Ref<FirstPersonPlayer> player_;
  engine::Vec3 velocity_{0, 0, 0};
  engine::Vec3 planar_{0, 0, 0};  // the horizontal velocity the player has built up
  float breath_ = 1.f;
  bool winded_ = false;
  float vertical_speed_ = 0;
  float under_water_for_ = 0;
};

}  // namespace fps
