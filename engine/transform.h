#pragma once
// Position, rotation and scale of a scene object, local to its parent.
#include "engine/math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  // World space.
  Vec3 position() const;
  void SetPosition(const Vec3& p);
  Quat rotation() const;
  void SetRotation(const Quat& q);
  Vec3 eulerAngles() const { return ToEuler(rotation()); }
  void SetEulerAngles(const Vec3& pitch_yaw_roll);
  Vec3 lossyScale() const;

  // Local to the parent.
  Vec3 localPosition = {0, 0, 0};
  Quat localRotation = Quat(1, 0, 0, 0);
  Vec3 localScale = {1, 1, 1};

  Vec3 forward() const { return Forward(rotation()); }
  Vec3 right() const { return Right(rotation()); }
  Vec3 up() const { return Up(rotation()); }
  void Translate(const Vec3& world_delta) { SetPosition(position() + world_delta); }
  void Rotate(float pitch_deg, float yaw_deg, float roll_deg = 0.f);  // about local axes
  void LookAt(const Vec3& target);

  // Local-to-world matrix (column-major, as glm).
  glm::mat4 LocalToWorld() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;

  GameObject& gameObject() const { return owner_; }

 private:
  GameObject& owner_;
};

}  // namespace engine
