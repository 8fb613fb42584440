#include "engine/math.h"

#include <cmath>

namespace engine {

Quat FromEuler(float pitch_deg, float yaw_deg, float roll_deg) {
  // Roll first, then pitch, then yaw: q = yaw * pitch * roll.
  const Quat yaw = glm::angleAxis(glm::radians(yaw_deg), kUp);
  const Quat pitch = glm::angleAxis(glm::radians(pitch_deg), kRight);
  const Quat roll = glm::angleAxis(glm::radians(roll_deg), kForward);
  return yaw * pitch * roll;
}

Vec3 ToEuler(const Quat& q) {
  const Vec3 f = Forward(q);
  const float pitch = glm::degrees(std::asin(glm::clamp(-f.y, -1.f, 1.f)));
  const float yaw = glm::degrees(std::atan2(f.x, f.z));
  // Roll: angle of the rotated up against the up of the same rotation without roll.
  const Quat no_roll = FromEuler(pitch, yaw, 0);
  const Vec3 up0 = Up(no_roll);
  const Vec3 up1 = Up(q);
  const Vec3 right0 = Right(no_roll);
  const float roll = glm::degrees(std::atan2(-glm::dot(up1, right0), glm::dot(up1, up0)));
  return {pitch, yaw, roll};
}

Quat LookRotation(const Vec3& dir, const Vec3& up) {
  const float len = glm::length(dir);
  if (len < 1e-6f) return Quat(1, 0, 0, 0);
  const Vec3 f = dir / len;
  const float yaw = glm::degrees(std::atan2(f.x, f.z));
  const float pitch = glm::degrees(std::asin(glm::clamp(-f.y, -1.f, 1.f)));
  (void)up;
  return FromEuler(pitch, yaw, 0);
}

}  // namespace engine
