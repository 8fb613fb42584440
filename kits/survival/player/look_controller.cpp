#include "kits/survival/player/look_controller.h"

#include <algorithm>

#include "kits/survival/player/input_handler.h"

namespace survival_kit {

void LookController::OnUpdate() {
  PlayerHub* hub = Player();
  if (!hub) return;
  PlayerMembers& m = hub->members();
  const auto* input = gameObject().GetComponent<PlayerInputHandler>();
  const bool captured = !input || input->state.pointerCaptured;
  m.ViewLocked.Set(!captured || m.SelectBuildable.Active());
  if (!m.ViewLocked.Get() && hub->Alive() && !m.Sleep.Active()) {
    const engine::Vec2 look = m.LookInput.Get();
    if (look.x != 0 || look.y != 0) Turn(look.x * sensitivity, look.y * sensitivity);
  }
  const engine::GameObject& view = cameraObject ? *cameraObject : gameObject();
  m.LookDirection.Set(view.transform().forward());
}

float LookController::yaw() const {
  return engine::ToEuler(transform().localRotation()).y;
}

float LookController::pitch() const {
  return cameraObject ? engine::ToEuler(cameraObject->transform().localRotation()).x : 0.f;
}

void LookController::Turn(float yaw_degrees, float pitch_degrees) {
  transform().SetLocalRotation(engine::FromEuler(0, yaw() + yaw_degrees));
  if (cameraObject) {
    const float p = std::clamp(pitch() + pitch_degrees, minPitch, maxPitch);
    cameraObject->transform().SetLocalRotation(engine::FromEuler(p, 0));
  }
}

}  // namespace survival_kit
