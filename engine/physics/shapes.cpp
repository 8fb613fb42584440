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

// The triangles of a height field, owned with the Bullet shape that reads them: the arrays must
// be in place before the shape's tree is built over them, hence the base class holding them.
struct TerrainTriangles {
  TerrainTriangles(const HeightField& field, const Vec3& scale) {
    for (int j = 0; j < field.rows; ++j)
      for (int i = 0; i < field.columns; ++i) {
        const Vec3 p = field.Point(i, j) * scale;
        vertices.insert(vertices.end(), {p.x, p.y, p.z});
      }
    const auto at = [&](int i, int j) { return j * field.columns + i; };
    // The renderer's cut of each cell: along the diagonal from (i, j) to (i + 1, j + 1).
    for (int j = 0; j + 1 < field.rows; ++j)
      for (int i = 0; i + 1 < field.columns; ++i) {
        indices.insert(indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1)});
        indices.insert(indices.end(), {at(i, j), at(i + 1, j + 1), at(i + 1, j)});
      }
    btIndexedMesh mesh;
    mesh.m_numTriangles = static_cast<int>(indices.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(int);
    mesh.m_numVertices = static_cast<int>(vertices.size() / 3);
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
    mesh.m_vertexStride = 3 * sizeof(float);
    mesh.m_vertexType = PHY_FLOAT;
    array.addIndexedMesh(mesh, PHY_INTEGER);
  }
  std::vector<float> vertices;
  std::vector<int> indices;
  btTriangleIndexVertexArray array;
};

class TerrainShape : private TerrainTriangles, public btBvhTriangleMeshShape {
 public:
  TerrainShape(const HeightField& field, const Vec3& scale)
      : TerrainTriangles(field, scale), btBvhTriangleMeshShape(&array, true) {}
};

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
    case Collider::Shape::Terrain:
      d.field = p.field;
      d.scale = glm::max(s, Vec3(kMinExtent));
      break;
  }
  return d;
}

std::unique_ptr<btCollisionShape> BuildShape(const ShapeDims& d) {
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
    case Collider::Shape::Terrain:
      if (d.field && d.field->valid()) return std::make_unique<TerrainShape>(*d.field, d.scale);
      // A terrain without a field holds nothing to stand on: a speck, as a vanished box is.
      return std::make_unique<btSphereShape>(kMinExtent);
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
    case Collider::Shape::Terrain: {
      if (!d.field || !d.field->valid()) return static_cast<float>(p.length());
      const float ground = d.field->Height(static_cast<float>(p.x()) / d.scale.x,
                                           static_cast<float>(p.z()) / d.scale.z) *
                           d.scale.y;
      return static_cast<float>(p.y()) - ground;
    }
  }
  return 0.f;
}

}  // namespace engine
