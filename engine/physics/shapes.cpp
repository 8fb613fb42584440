// Collider shapes in world units and their Bullet counterparts.
#include <algorithm>
#include <cmath>

#include "engine/physics/world_impl.h"

namespace engine {

namespace {
// Bullet misbehaves with degenerate shapes; a vanishing collider becomes a tiny one.
constexpr float kMinExtent = 1e-4f;
// Bullet's usual box margin, reduced for thin boxes so the margin never exceeds the box.
constexpr float kBoxMargin = 0.04f;
}  // namespace

ShapeDims ScaledDims(const ShapeParams& p, const Vec3& lossy_scale) {
  const Vec3 s = glm::abs(lossy_scale);
  ShapeDims d;
  d.shape = p.shape;
  switch (p.shape) {
    case Collider::Shape::Box:
      d.half = glm::max(glm::abs(p.size) * s * 0.5f, Vec3(kMinExtent));
      break;
    case Collider::Shape::Sphere:
      d.radius = std::max(std::abs(p.radius) * std::max({s.x, s.y, s.z}), kMinExtent);
      break;
    case Collider::Shape::Capsule: {
      d.radius = std::max(std::abs(p.radius) * std::max(s.x, s.z), kMinExtent);
      const float total = std::abs(p.height) * s.y;
      d.half_segment = std::max(0.f, total * 0.5f - d.radius);
      break;
    }
  }
  return d;
}

std::unique_ptr<btConvexShape> BuildShape(const ShapeDims& d) {
  switch (d.shape) {
    case Collider::Shape::Box: {
      auto box = std::make_unique<btBoxShape>(ToBt(d.half));
      const float smallest = std::min({d.half.x, d.half.y, d.half.z});
      box->setMargin(std::min(kBoxMargin, smallest * 0.5f));
      return box;
    }
    case Collider::Shape::Sphere:
      return std::make_unique<btSphereShape>(d.radius);
    case Collider::Shape::Capsule:
      return std::make_unique<btCapsuleShape>(d.radius, d.half_segment * 2.f);
  }
  return nullptr;
}

float SignedDistance(const ShapeDims& d, const btVector3& p) {
  switch (d.shape) {
    case Collider::Shape::Box: {
      const btVector3 q = p.absolute() - ToBt(d.half);
      const btVector3 outside(std::max<btScalar>(q.x(), 0), std::max<btScalar>(q.y(), 0),
                              std::max<btScalar>(q.z(), 0));
      const btScalar inside = std::min<btScalar>(std::max({q.x(), q.y(), q.z()}), 0);
      return static_cast<float>(outside.length() + inside);
    }
    case Collider::Shape::Sphere:
      return static_cast<float>(p.length()) - d.radius;
    case Collider::Shape::Capsule: {
      const btScalar y = std::clamp<btScalar>(p.y(), -d.half_segment, d.half_segment);
      return static_cast<float>((p - btVector3(0, y, 0)).length()) - d.radius;
    }
  }
  return 0.f;
}

}  // namespace engine
