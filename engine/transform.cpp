#include "engine/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/game_object.h"

namespace engine {

namespace {
const Transform* ParentTransform(const GameObject& o) {
  return o.parent() ? &o.parent()->transform() : nullptr;
}
}  // namespace

const glm::mat4& Transform::LocalToWorld() const {
  if (!world_known_) {
    const glm::mat4 local = glm::translate(glm::mat4(1.f), local_position_) *
                            glm::mat4_cast(local_rotation_) *
                            glm::scale(glm::mat4(1.f), local_scale_);
    const Transform* p = ParentTransform(owner_);
    world_ = p ? p->LocalToWorld() * local : local;
    world_known_ = true;
  }
  return world_;
}

const glm::mat4& Transform::WorldToLocal() const {
  if (!inverse_known_) {
    inverse_ = glm::inverse(LocalToWorld());
    inverse_known_ = true;
  }
  return inverse_;
}

void Transform::SetLocalPosition(const Vec3& p) {
  if (p == local_position_) return;
  local_position_ = p;
  owner_.TransformChanged();
}

void Transform::SetLocalRotation(const Quat& q) {
  if (q == local_rotation_) return;
  local_rotation_ = q;
  owner_.TransformChanged();
}

void Transform::SetLocalScale(const Vec3& s) {
  if (s == local_scale_) return;
  local_scale_ = s;
  owner_.TransformChanged();
}

Vec3 Transform::position() const {
  if (const Transform* p = ParentTransform(owner_)) return p->TransformPoint(local_position_);
  return local_position_;
}

void Transform::SetPosition(const Vec3& pos) {
  if (const Transform* p = ParentTransform(owner_))
    SetLocalPosition(p->InverseTransformPoint(pos));
  else
    SetLocalPosition(pos);
}

Quat Transform::rotation() const {
  if (!rotation_known_) {
    const Transform* p = ParentTransform(owner_);
    world_rotation_ = p ? p->rotation() * local_rotation_ : local_rotation_;
    rotation_known_ = true;
  }
  return world_rotation_;
}

void Transform::SetRotation(const Quat& q) {
  if (const Transform* p = ParentTransform(owner_))
    SetLocalRotation(glm::normalize(glm::inverse(p->rotation()) * q));
  else
    SetLocalRotation(glm::normalize(q));
}

void Transform::SetEulerAngles(const Vec3& e) {
  SetRotation(FromEuler(e.x, e.y, e.z));
}

Vec3 Transform::lossyScale() const {
  if (const Transform* p = ParentTransform(owner_)) return p->lossyScale() * local_scale_;
  return local_scale_;
}

void Transform::Rotate(float pitch_deg, float yaw_deg, float roll_deg) {
  SetLocalRotation(glm::normalize(local_rotation_ * FromEuler(pitch_deg, yaw_deg, roll_deg)));
}

void Transform::LookAt(const Vec3& target) {
  SetRotation(LookRotation(target - position()));
}

// The world matrix is kept until the transform or a parent moves, so both directions cost one
// matrix product.
Vec3 Transform::TransformPoint(const Vec3& local) const {
  return Vec3(LocalToWorld() * glm::vec4(local, 1.f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  return Vec3(WorldToLocal() * glm::vec4(world, 1.f));
}

}  // namespace engine
