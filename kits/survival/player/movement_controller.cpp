#include "kits/survival/player/movement_controller.h"

#include <algorithm>

#include "engine/engine.h"

namespace survival_kit {

void MovementController::OnCreate() {
  auto* controller = gameObject().GetComponent<engine::CharacterController>();
  if (!controller) controller = &gameObject().AddComponent<engine::CharacterController>();
  controller_ = controller;
  PlayerHub* hub = Player();
  if (!hub) return;
  PlayerMembers& m = hub->members();
  m.Run.AddStartTryer({this, &MovementController::CanRun});
  m.Run.AddStopTryer({this, &MovementController::Allow});
  m.Crouch.AddStartTryer({this, &MovementController::CanCrouch});
  m.Crouch.AddStopTryer({this, &MovementController::Allow});
  m.Jump.AddStartTryer({this, &MovementController::CanJump});
  m.Jump.AddStartListener({this, &MovementController::OnJumpStart});
  hooked_ = hub;
}

void MovementController::OnDestroy() {
  if (!hooked_) return;
  PlayerMembers& m = hooked_->members();
  m.Run.RemoveStartTryer({this, &MovementController::CanRun});
  m.Run.RemoveStopTryer({this, &MovementController::Allow});
  m.Crouch.RemoveStartTryer({this, &MovementController::CanCrouch});
  m.Crouch.RemoveStopTryer({this, &MovementController::Allow});
  m.Jump.RemoveStartTryer({this, &MovementController::CanJump});
  m.Jump.RemoveStartListener({this, &MovementController::OnJumpStart});
}

bool MovementController::Grounded() {
  return hooked_ && hooked_->IsGrounded.Get();
}

bool MovementController::CanRun() {
  PlayerMembers& m = hooked_->members();
  return Grounded() && !m.Crouch.Active() && !m.Sleep.Active() && m.MovementInput.Get().y > 0;
}

bool MovementController::CanCrouch() {
  return Grounded() && !hooked_->members().Sleep.Active();
}

bool MovementController::CanJump() {
  PlayerMembers& m = hooked_->members();
  return Grounded() && !m.Sleep.Active() && !climbing_;
}

void MovementController::OnJumpStart() {
  vertical_speed_ = jumpSpeed;
  hooked_->members().Crouch.ForceStop();
}

void MovementController::OnTriggerEnter(engine::Collider& other) {
  if (!hooked_ || other.gameObject().tag != kLadderTag) return;
  hooked_->members().NearLadders.push_back(engine::Ref<engine::GameObject>(&other.gameObject()));
}

void MovementController::OnTriggerExit(engine::Collider& other) {
  if (!hooked_ || other.gameObject().tag != kLadderTag) return;
  // The ladder that was left goes, wherever it stands in the queue: with two ladders side by
  // side, leaving the second must not drop the one still held.
  LadderQueue& q = hooked_->members().NearLadders;
  for (auto it = q.begin(); it != q.end(); ++it)
    if (it->get() == &other.gameObject()) {
      q.erase(it);
      return;
    }
}

void MovementController::OnUpdate() {
  const float dt = engine().time().deltaTime;
  if (!hooked_ || dt <= 0) return;
  PlayerHub& hub = *hooked_;
  PlayerMembers& m = hub.members();
  const bool in_control = hub.Alive() && !m.Sleep.Active();

  engine::Vec2 input = in_control ? m.MovementInput.Get() : engine::Vec2(0, 0);
  if (m.Run.Active() && (input.y <= 0 || !Grounded())) m.Run.ForceStop();

  // Ladders that were destroyed leave the queue.
  LadderQueue& ladders = m.NearLadders;
  while (!ladders.empty() && !ladders.front()) ladders.pop_front();
  climbing_ = in_control && !ladders.empty();

  float speed = m.Crouch.Active() ? crouchSpeed : (m.Run.Active() ? runSpeed : walkSpeed);
  speed *= std::max(0.f, m.MovementSpeedFactor.Get());
  engine::Vec3 forward = transform().forward();
  forward.y = 0;
  forward = glm::length(forward) > 1e-5f ? glm::normalize(forward) : engine::kForward;
  const engine::Vec3 right{forward.z, 0, -forward.x};
  engine::Vec3 wish = right * input.x + forward * input.y;
  if (glm::length(wish) > 1) wish = glm::normalize(wish);

  const bool was_grounded = hub.IsGrounded.Get();
  engine::Vec3 delta;
  float falling_speed = 0;
  if (climbing_) {
    vertical_speed_ = 0;
    delta = right * (input.x * speed * 0.5f * dt) + engine::kUp * (input.y * climbSpeed * dt);
    if (input.y < 0 && was_grounded) delta += forward * (input.y * speed * dt);
  } else {
    if (was_grounded && vertical_speed_ < 0) vertical_speed_ = -1.f;  // keeps the feet on slopes
    vertical_speed_ -= gravity * dt;
    falling_speed = -vertical_speed_;
    delta = wish * speed * dt + engine::kUp * (vertical_speed_ * dt);
  }

  bool grounded = true;
  engine::Vec3 velocity;
  if (controller_) {
    const engine::Vec3 moved = controller_->Move(delta);
    grounded = controller_->isGrounded();
    velocity = moved / dt;
  } else {
    transform().Translate({delta.x, 0, delta.z});
    velocity = {delta.x / dt, 0, delta.z / dt};
  }
  if (grounded && vertical_speed_ < 0) vertical_speed_ = -1.f;
  if (!grounded && vertical_speed_ > 0 && velocity.y <= 0) vertical_speed_ = 0;  // a ceiling

  hub.IsGrounded.Set(grounded);
  hub.Velocity.Set(velocity);
  if (grounded && !was_grounded && !climbing_) hub.Land.Send(falling_speed);
  if (grounded && vertical_speed_ <= 0) m.Jump.ForceStop();
  const bool moving = glm::length(engine::Vec2(velocity.x, velocity.z)) > 0.1f;
  if (grounded && moving && !m.Run.Active())
    m.Walk.ForceStart();
  else
    m.Walk.ForceStop();

  if (cameraObject) {
    const float eye = m.Crouch.Active() ? crouchEyeHeight : standEyeHeight;
    engine::Vec3 p = cameraObject->transform().localPosition();
    p.y += (eye - p.y) * std::clamp(10.f * dt, 0.f, 1.f);
    cameraObject->transform().SetLocalPosition(p);
  }
}

}  // namespace survival_kit
