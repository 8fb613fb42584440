#include "kits/survival/world/door.h"

#include <algorithm>

#include "engine/engine.h"

namespace survival_kit {

void Door::OnCreate() {
  closed_yaw_ = engine::ToEuler(transform().localRotation()).y;
  angle_ = open ? openAngle : 0.f;
  transform().SetLocalRotation(engine::FromEuler(0, closed_yaw_ + angle_));
}

void Door::OnUpdate() {
  const float target = open ? openAngle : 0.f;
  if (angle_ == target) return;
  const float step = swingSpeed * engine().time().deltaTime;
  angle_ = angle_ < target ? std::min(target, angle_ + step) : std::max(target, angle_ - step);
  transform().SetLocalRotation(engine::FromEuler(0, closed_yaw_ + angle_));
}

void Door::OnInteract(PlayerHub&) {
  open = !open;
}

}  // namespace survival_kit
