#include "engine/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/game_object.h"

namespace engine {

namespace {
const Transform* ParentTransform(const GameObject& o) {
  return o.parent() ? &o.parent()->transform() : nullptr;
}
}  // namespace

glm::mat4 Transform::LocalToWorld() const {
  glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition) * glm::mat4_cast(localRotation) *
                    glm::scale(glm::mat4(1.f), localScale);
  if (const Transform* p = ParentTransform(owner_)) return p->LocalToWorld() * local;
  return local;
}

Vec3 Transform::position() const {
  if (const Transform* p = ParentTransform(owner_)) return p->TransformPoint(localPosition);
  return localPosition;
}

void Transform::SetPosition(const Vec3& pos) {
  if (const Transform* p = ParentTransform(owner_))
    localPosition = p->InverseTransformPoint(pos);
  else
    localPosition = pos;
}

Quat Transform::rotation() const {
  if (const Transform* p = ParentTransform(owner_)) return p->rotation() * localRotation;
  return localRotation;
}

void Transform::SetRotation(const Quat& q) {
  if (const Transform* p = ParentTransform(owner_))
    localRotation = glm::normalize(glm::inverse(p->rotation()) * q);
  else
    localRotation = glm::normalize(q);
}

void Transform::SetEulerAngles(const Vec3& e) {
  SetRotation(FromEuler(e.x, e.y, e.z));
}

Vec3 Transform::lossyScale() const {
  if (const Transform* p = ParentTransform(owner_)) return p->lossyScale() * localScale;
  return localScale;
}

void Transform::Rotate(float pitch_deg, float yaw_deg, float roll_deg) {
  localRotation = glm::normalize(localRotation * FromEuler(pitch_deg, yaw_deg, roll_deg));
}

void Transform::LookAt(const Vec3& target) {
  SetRotation(LookRotation(target - position()));
}

// Points go through each level's translate-rotate-scale in turn, which is exact for the
// matrix product LocalToWorld is, without building or inverting a matrix per level (agents and
// bodies under a group write their world positions every frame).
Vec3 Transform::TransformPoint(const Vec3& local) const {
  const Vec3 in_parent = localPosition + localRotation * (localScale * local);
  if (const Transform* p = ParentTransform(owner_)) return p->TransformPoint(in_parent);
  return in_parent;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  const Transform* p = ParentTransform(owner_);
  const Vec3 in_parent = p ? p->InverseTransformPoint(world) : world;
  // A flattened axis has no inverse; the matrix form answers as glm does then.
  if (localScale.x == 0 || localScale.y == 0 || localScale.z == 0)
    return Vec3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1.f));
  return (glm::conjugate(localRotation) * (in_parent - localPosition)) / localScale;
}

}  // namespace engine
