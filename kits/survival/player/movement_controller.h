#pragma once
// Moves the survivor on the object's CharacterController (added if missing) from the hub's
// MovementInput: walking, running (while Run is active), crouching, jumping (Jump started by the
// input handler, forced off on landing), climbing the ladder at the front of NearLadders, and
// gravity. It writes IsGrounded and Velocity, sends Land with the landing speed, and forces Walk
// on while moving on the ground without running. The speed is scaled by MovementSpeedFactor.
// Asleep or dead, the survivor does not move of its own accord.
#include "engine/physics.h"
#include "engine/ref.h"
#include "kits/survival/hub/player_behaviour.h"

namespace survival_kit {

inline constexpr const char* kLadderTag = "Ladder";

class MovementController : public PlayerBehaviour, public engine::TriggerExitListener {
 public:
  float walkSpeed = 4.f;
  float runSpeed = 7.f;
  float crouchSpeed = 2.f;
  float climbSpeed = 3.f;
  float jumpSpeed = 5.5f;
  float gravity = 20.f;
  float standEyeHeight = 1.6f;
  float crouchEyeHeight = 0.9f;
  engine::Ref<engine::GameObject> cameraObject;  // lowered while crouching

  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  bool climbing() const { return climbing_; }

 private:
  bool Grounded();
  bool CanRun();
  bool CanCrouch();
  bool CanJump();
  bool Allow() { return true; }
  void OnJumpStart();

  engine::Ref<engine::CharacterController> controller_;
  engine::Ref<PlayerHub> hooked_;
  float vertical_speed_ = 0;
  bool climbing_ = false;
};

}  // namespace survival_kit
