#include "kits/fps/first_person_movement.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "kits/fps/first_person_player.h"

namespace fps {

void FirstPersonMovement::OnCreate() {
  auto* controller = gameObject().GetComponent<engine::CharacterController>();
  if (!controller) controller = &gameObject().AddComponent<engine::CharacterController>();
  controller_ = controller;
  player_ = gameObject().GetComponent<FirstPersonPlayer>();
}

void FirstPersonMovement::OnUpdate() {
  const float dt = engine().time().deltaTime;
  if (dt <= 0) return;
  if (!player_) player_ = gameObject().GetComponent<FirstPersonPlayer>();
  const engine::Input& input = engine().input();
  const bool in_control = !player_ || (!player_->dead() && !player_->paused);

  bool jump = false;
  if (in_control) {
    const engine::Vec2 move = input.Axis(engine::actions::kMove);
    inputX = move.x;
    inputY = move.y;
    if (input.Pressed(engine::actions::kCrouch)) crouched = !crouched;
    jump = input.Pressed(engine::actions::kJump);
  }
  const bool sprint_key = in_control && input.Held(engine::actions::kSprint);
  if (cancelSprint) {
    sprintActive = false;
    if (!sprint_key) cancelSprint = false;
  } else {
    sprintActive = sprint_key && inputY > 0 && !crouched && grounded && !winded_;
  }
  if (sprintSeconds > 0) {
    if (sprintActive) {
      breath_ = std::max(0.f, breath_ - dt / sprintSeconds);
      if (breath_ <= 0) winded_ = true;
    } else {
      breath_ = std::min(1.f, breath_ + dt / std::max(sprintRecoverySeconds, 1e-3f));
      if (breath_ >= 1.f / 3.f) winded_ = false;
    }
  }

  const float speed = crouched ? crouchSpeed : (sprintActive ? sprintSpeed : walkSpeed);
  engine::Vec3 forward = transform().forward();
  forward.y = 0;
  forward = glm::length(forward) > 1e-5f ? glm::normalize(forward) : engine::kForward;
  const engine::Vec3 right{forward.z, 0, -forward.x};
  engine::Vec3 wish = right * inputX + forward * inputY;
  if (glm::length(wish) > 1) wish = glm::normalize(wish);

  if (grounded && vertical_speed_ < 0) vertical_speed_ = -1.f;  // keeps the feet on slopes
  if (grounded && jump) {
    vertical_speed_ = jumpSpeed;
    crouched = false;
  }
  vertical_speed_ -= gravity * dt;
  // Speed builds up and falls away at walkSpeed per accelerationSeconds (a character's
  // Acceleration): so long to a walk, longer to a sprint.
  const engine::Vec3 target = wish * speed;
  if (accelerationSeconds > 0) {
    const float step = walkSpeed / accelerationSeconds * dt;
    const engine::Vec3 change = target - planar_;
    const float length = glm::length(change);
    planar_ = length <= step ? target : planar_ + change * (step / length);
  } else {
    planar_ = target;
  }
  const engine::Vec3 delta = planar_ * dt + engine::kUp * (vertical_speed_ * dt);

  const float falling_speed = -vertical_speed_;
  if (controller_) {
    const engine::Vec3 moved = controller_->Move(delta);
    grounded = controller_->isGrounded();
    velocity_ = moved / dt;
  } else {
    // Without a controller nothing holds the player up: a flat world at the feet' height.
    transform().Translate({delta.x, 0, delta.z});
    grounded = true;
    velocity_ = {delta.x / dt, 0, delta.z / dt};
  }
  if (grounded) {
    if (falling_speed > fallDamageSpeed && player_)
      player_->ApplyDamage((falling_speed - fallDamageSpeed) * fallDamagePerSpeed);
    if (vertical_speed_ < 0) vertical_speed_ = -1.f;
  } else if (vertical_speed_ > 0 && velocity_.y <= 0) {
    vertical_speed_ = 0;  // the head hit a ceiling
  }

  drowning = transform().position().y + eyeHeight() < waterLevel;
  under_water_for_ = drowning ? under_water_for_ + dt : 0;
  if (drowning && under_water_for_ > breathSeconds && player_)
    player_->ApplyDamage(drownDamagePerSecond * dt);
}

}  // namespace fps
