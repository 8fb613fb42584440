#include "kits/survival/player/input_handler.h"

#include <glm/glm.hpp>

namespace survival_kit {

void PlayerInputHandler::OnUpdate() {
  PlayerHub* hub = Player();
  if (!hub) return;
  PlayerMembers& m = hub->members();
  PlayerInputState in = state;
  state.ClearPresses();
  if (!hub->Alive()) {
    m.MovementInput.Set({0, 0});
    m.LookInput.Set({0, 0});
    return;
  }

  engine::Vec2 move = glm::clamp(in.move, engine::Vec2(-1), engine::Vec2(1));
  if (glm::length(move) > 1) move = glm::normalize(move);
  m.MovementInput.Set(move);
  m.LookInput.Set(in.look);

  if (in.runHeld && !m.Run.Active())
    m.Run.TryStart();
  else if (!in.runHeld && m.Run.Active())
    m.Run.TryStop();
  if (in.crouchPressed) {
    if (m.Crouch.Active())
      m.Crouch.TryStop();
    else
      m.Crouch.TryStart();
  }
  if (in.jumpPressed) m.Jump.TryStart();

  if (in.interactPressed) m.InteractOnce.Try();
  m.InteractContinuously.Set(in.interactHeld);
  if (in.attackPressed) m.AttackOnce.Try();
  if (in.attackHeld) m.AttackContinuously.Try();
  if (in.aimHeld && !m.Aim.Active())
    m.Aim.TryStart();
  else if (!in.aimHeld && m.Aim.Active())
    m.Aim.TryStop();

  m.ScrollValue.Set(in.scroll);
  if (in.buildWheelPressed) {
    if (m.SelectBuildable.Active())
      m.SelectBuildable.TryStop();
    else
      m.SelectBuildable.TryStart();
  }
  if (in.placePressed) m.PlaceObject.Try();
  if (in.rotate != 0) m.RotateObject.Try(in.rotate);
}

}  // namespace survival_kit
