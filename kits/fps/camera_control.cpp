#include "kits/fps/camera_control.h"

#include <algorithm>

#include "engine/engine.h"
#include "kits/fps/first_person_movement.h"
#include "kits/fps/first_person_player.h"

namespace fps {

void CameraControl::OnLateUpdate() {
  if (!playerObj) return;
  const auto* movement = playerObj->GetComponent<FirstPersonMovement>();
  const auto* player = playerObj->GetComponent<FirstPersonPlayer>();
  if (!movement) return;
  const float target = player && player->dead() ? deadEyeHeight : movement->eyeHeight();
  engine::Vec3 local = transform().localPosition();
  const float step = eyeSpeed * engine().time().deltaTime;
  local.y = local.y < target ? std::min(target, local.y + step) : std::max(target, local.y - step);
  transform().SetLocalPosition(local);
}

}  // namespace fps
