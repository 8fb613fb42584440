#include "kits/fps/first_person_look.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input.h"
#include "kits/fps/first_person_player.h"

namespace fps {

void FirstPersonLook::OnUpdate() {
  const auto* player = gameObject().GetComponent<FirstPersonPlayer>();
  if (player && (player->dead() || player->paused)) return;
  const engine::Input& input = engine().input();
  const engine::Vec2 look = input.Axis(engine::actions::kLook);
  if (look.x != 0 || look.y != 0) Turn(look.x * sensitivity, look.y * sensitivity);
}

float FirstPersonLook::yaw() const {
  return engine::ToEuler(transform().localRotation()).y;
}

float FirstPersonLook::pitch() const {
  return cameraObject ? engine::ToEuler(cameraObject->transform().localRotation()).x : 0.f;
}

void FirstPersonLook::Turn(float yaw_degrees, float pitch_degrees) {
  transform().SetLocalRotation(engine::FromEuler(0, yaw() + yaw_degrees));
  if (cameraObject) {
    const float p = std::clamp(pitch() + pitch_degrees, minPitch, maxPitch);
    cameraObject->transform().SetLocalRotation(engine::FromEuler(p, 0));
  }
}

}  // namespace fps
