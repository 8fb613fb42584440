#include "kits/fps/weapon_pivot.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/render.h"

namespace fps {

void WeaponPivot::OnUpdate() {
  engine::Camera* cam = engine::Camera::Main();
  zoomed_ = freeAimZooming && engine().input().Held(engine::actions::kAim);
  if (!cam) return;
  const float target = zoomed_ ? zoomFieldOfView : normalFieldOfView;
  const float step = zoomSpeed * engine().time().unscaledDeltaTime;
  float& fov = cam->fieldOfView;
  fov = fov < target ? std::min(target, fov + step) : std::max(target, fov - step);
}

}  // namespace fps
