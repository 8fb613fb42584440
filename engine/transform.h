#pragma once
// Position, rotation and scale of a scene object, local to its parent.
//
// The local values change only through the setters, so the transform knows when it moved: it
// then forgets the world matrices it keeps for itself and its descendants, and tells the physics
// world which of their colliders to bring up to date before the next query.
#include "engine/math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  // World space.
  Vec3 position() const;
  void SetPosition(const Vec3& p);
  Quat rotation() const;
  void SetRotation(const Quat& q);
  Vec3 eulerAngles() const { return ToEuler(rotation()); }
  void SetEulerAngles(const Vec3& pitch_yaw_roll);
  Vec3 lossyScale() const;

  // Local to the parent.
  const Vec3& localPosition() const { return local_position_; }
  const Quat& localRotation() const { return local_rotation_; }
  const Vec3& localScale() const { return local_scale_; }
  void SetLocalPosition(const Vec3& p);
  void SetLocalRotation(const Quat& q);
  void SetLocalScale(const Vec3& s);

  Vec3 forward() const { return Forward(rotation()); }
  Vec3 right() const { return Right(rotation()); }
  Vec3 up() const { return Up(rotation()); }
  void Translate(const Vec3& world_delta) { SetPosition(position() + world_delta); }
  void Rotate(float pitch_deg, float yaw_deg, float roll_deg = 0.f);  // about local axes
  void LookAt(const Vec3& target);

  // Local-to-world matrix (column-major, as glm).
  const glm::mat4& LocalToWorld() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;

  GameObject& gameObject() const { return owner_; }

 private:
  friend class GameObject;
  // The world pose may differ now (this object's or an ancestor's local values, or its parent).
  void ForgetWorld() { world_known_ = inverse_known_ = rotation_known_ = false; }
  // Whether any world value is cached (the world pose, its inverse or the world rotation).
  bool anyKnown() const { return world_known_ || inverse_known_ || rotation_known_; }
  const glm::mat4& WorldToLocal() const;

  GameObject& owner_;
  Vec3 local_position_{0, 0, 0};
  Quat local_rotation_{1, 0, 0, 0};
  Vec3 local_scale_{1, 1, 1};
  // Kept until the pose changes: a deep hierarchy asks for them many times a frame.
  mutable glm::mat4 world_{1.f};
  mutable glm::mat4 inverse_{1.f};
  mutable Quat world_rotation_{1, 0, 0, 0};
  mutable bool world_known_ = false;
  mutable bool inverse_known_ = false;
  mutable bool rotation_known_ = false;
};

}  // namespace engine
