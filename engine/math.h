#pragma once
// Vectors, rotations and the world's conventions. World space is left-handed: +X right, +Y up,
// +Z forward. Euler angles are degrees applied roll (Z), then pitch (X), then yaw (Y); positive
// pitch looks down and positive yaw turns right, so cross(forward, up) points left.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

struct Color {
  float r = 0, g = 0, b = 0, a = 0;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

// Rotation from Euler degrees (pitch about X, yaw about Y, roll about Z).
Quat FromEuler(float pitch_deg, float yaw_deg, float roll_deg = 0.f);
// The inverse of FromEuler for rotations without roll; returns (pitch, yaw, roll) in degrees.
Vec3 ToEuler(const Quat& q);
inline Vec3 Forward(const Quat& q) {
  return q * kForward;
}
inline Vec3 Right(const Quat& q) {
  return q * kRight;
}
inline Vec3 Up(const Quat& q) {
  return q * kUp;
}
// Rotation that turns +Z toward `dir` keeping +Y up as far as possible.
Quat LookRotation(const Vec3& dir, const Vec3& up = kUp);

}  // namespace engine
