#include "presentation/stage_touch_turn.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "kits/touch/pointer.h"

namespace {

// The stage is what no widget covers.
bool OnTheStage(engine::Engine& engine, engine::Vec2 p) {
  for (engine::UiElement* e : engine.ui().DrawList()) {
    if (!e->ScreenRect().Contains(p) || !e->GroupsBlockRaycasts()) continue;
    if (dynamic_cast<engine::UiText*>(e)) continue;  // labels let the finger through
    return false;
  }
  return true;
}

}  // namespace

void StageTouchTurn::OnUpdate() {
  const engine::Input& input = engine().input();
  const bool one_finger = touch::Touchscreen::fingerCount() == 1 && input.GetMouseButton(0);
  if (!one_finger) {
    dragging_ = false;
    return;
  }
  if (input.GetMouseButtonDown(0)) {
    // The landing finger moves the pointer from wherever it was: that jump is no drag.
    dragging_ = OnTheStage(engine(), input.pressPosition());
    return;
  }
  CameraRotation* r = rotation.get();
  if (!dragging_ || !r) return;
  const float dt = engine().time().deltaTime;
  r->v3.x -= touch::GetAxis("Mouse Y") * r->speed * dt;
  r->v3.y += touch::GetAxis("Mouse X") * r->speed * dt;
}
