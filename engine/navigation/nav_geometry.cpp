// The triangles a navigation mesh is built from: solid colliders and terrain of static objects.
#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/navigation.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/terrain.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// Enough to keep round things round for walking around them; the mesh is coarser anyway.
constexpr int kRoundSegments = 8;
constexpr int kSphereRings = 4;
// A terrain finer than this adds triangles without changing where one can walk.
constexpr int kMaxTerrainResolution = 128;

Vec3 Apply(const glm::mat4& m, const Vec3& p) {
  return Vec3(m * glm::vec4(p, 1.f));
}

// Convex pieces are wound by where their middle is, whatever mirroring the transform does.
void AddOutward(NavGeometry& g, const Vec3& inside, Vec3 a, Vec3 b, Vec3 c, int area) {
  const Vec3 n = glm::cross(b - a, c - a);
  if (glm::dot(n, (a + b + c) / 3.f - inside) < 0) std::swap(b, c);
  g.AddTriangle(a, b, c, area);
}

// A ring of `kRoundSegments` points around `axis` through `center`.
std::vector<Vec3> Ring(const Vec3& center, const Vec3& axis, float radius) {
  const Vec3 helper = std::abs(axis.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
  const Vec3 u = glm::normalize(glm::cross(axis, helper));
  const Vec3 v = glm::cross(axis, u);
  std::vector<Vec3> ring;
  for (int i = 0; i < kRoundSegments; ++i) {
    const float t = 2 * kPi * static_cast<float>(i) / kRoundSegments;
    ring.push_back(center + (u * std::cos(t) + v * std::sin(t)) * radius);
  }
  return ring;
}

void AddPrism(NavGeometry& g, const Vec3& bottom, const Vec3& top, float radius, int area) {
  const Vec3 axis = top - bottom;
  if (glm::length(axis) < 1e-5f || radius <= 0) return;
  const Vec3 dir = glm::normalize(axis);
  const std::vector<Vec3> lo = Ring(bottom, dir, radius), hi = Ring(top, dir, radius);
  const Vec3 mid = (bottom + top) * 0.5f;
  for (int i = 0; i < kRoundSegments; ++i) {
    const int j = (i + 1) % kRoundSegments;
    AddOutward(g, mid, lo[i], lo[j], hi[j], area);
    AddOutward(g, mid, lo[i], hi[j], hi[i], area);
    AddOutward(g, mid, bottom, lo[i], lo[j], area);
    AddOutward(g, mid, top, hi[i], hi[j], area);
  }
}

void AddSphere(NavGeometry& g, const Vec3& center, float radius, int area) {
  if (radius <= 0) return;
  // Rings from pole to pole; the poles are single points.
  std::vector<std::vector<Vec3>> rings;
  for (int r = 0; r <= kSphereRings; ++r) {
    const float phi = kPi * static_cast<float>(r) / kSphereRings;
    const Vec3 c = center + Vec3{0, radius * std::cos(phi), 0};
    rings.push_back(r == 0 || r == kSphereRings ? std::vector<Vec3>(kRoundSegments, c)
                                                : Ring(c, {0, 1, 0}, radius * std::sin(phi)));
  }
  for (int r = 0; r < kSphereRings; ++r)
    for (int i = 0; i < kRoundSegments; ++i) {
      const int j = (i + 1) % kRoundSegments;
      if (r > 0) AddOutward(g, center, rings[r][i], rings[r][j], rings[r + 1][j], area);
      if (r + 1 < kSphereRings)
        AddOutward(g, center, rings[r][i], rings[r + 1][j], rings[r + 1][i], area);
    }
}

// The triangles of a height field under the object's transform, each cell cut as the renderer
// and the collider cut it.
void AddHeightField(NavGeometry& g, const glm::mat4& m, const Vec3& origin, const HeightField& f) {
  if (!f.valid()) return;
  const bool mirrored = glm::determinant(glm::mat3(m)) < 0;
  auto at = [&](int i, int j) { return Apply(m, origin + f.Point(i, j)); };
  auto tri = [&](Vec3 a, Vec3 b, Vec3 c) {
    if (mirrored) std::swap(b, c);
    g.AddTriangle(a, b, c);
  };
  for (int j = 0; j + 1 < f.rows; ++j)
    for (int i = 0; i + 1 < f.columns; ++i) {
      const Vec3 p00 = at(i, j), p01 = at(i, j + 1), p11 = at(i + 1, j + 1), p10 = at(i + 1, j);
      tri(p00, p01, p11);
      tri(p00, p11, p10);
    }
}

void AddCollider(NavGeometry& g, const Collider& c) {
  const Transform& t = c.transform();
  const glm::mat4 m = t.LocalToWorld();
  const Vec3 scale = t.lossyScale();
  const Vec3 center = Apply(m, c.center);
  switch (c.shape) {
    case Collider::Shape::Box:
      g.AddBox(m, c.center, c.size * 0.5f);
      break;
    case Collider::Shape::Sphere: {
      const float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
      AddSphere(g, center, c.radius * s, kWalkableArea);
      break;
    }
    case Collider::Shape::Capsule: {
      // The same scaling as the physics shape; the caps are flattened into the prism's ends.
      const float r = c.radius * std::max(std::abs(scale.x), std::abs(scale.z));
      const float h = std::max(c.height * std::abs(scale.y), 2 * r);
      const Vec3 up = glm::normalize(t.rotation() * Vec3{0, 1, 0});
      AddPrism(g, center - up * (h / 2), center + up * (h / 2), r, kWalkableArea);
      break;
    }
    case Collider::Shape::Terrain:
      if (c.heightField) AddHeightField(g, m, c.center, *c.heightField);
      break;
  }
}

void AddTerrain(NavGeometry& g, const MeshRenderer& r) {
  const glm::mat4 m = r.transform().LocalToWorld();
  if (r.heightField) {
    AddHeightField(g, m, r.offset, *r.heightField);
    return;
  }
  const int n = std::clamp(r.terrainResolution, 2, kMaxTerrainResolution);
  const float dx = r.size.x / static_cast<float>(n), dz = r.size.z / static_cast<float>(n);
  auto at = [&](int i, int j) {
    const float x = -r.size.x / 2 + dx * static_cast<float>(i);
    const float z = -r.size.z / 2 + dz * static_cast<float>(j);
    return Apply(m, r.offset + Vec3{x, TerrainHeight(r.terrainSeed, r.size, x, z), z});
  };
  // Walkable surfaces face up whatever the transform does to the winding.
  const bool mirrored = glm::determinant(glm::mat3(m)) < 0;
  auto tri = [&](Vec3 a, Vec3 b, Vec3 c) {
    if (mirrored) std::swap(b, c);
    g.AddTriangle(a, b, c);
  };
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const Vec3 p00 = at(i, j), p01 = at(i, j + 1), p11 = at(i + 1, j + 1), p10 = at(i + 1, j);
      tri(p00, p01, p11);
      tri(p00, p11, p10);
    }
}

void Collect(NavGeometry& g, const GameObject& o, bool is_root) {
  if (!is_root && !o.activeSelf()) return;
  if (o.isStatic) {
    bool solid_ground = false;  // a terrain collider: its drawn twin adds nothing more
    for (const Collider* c : o.GetComponents<Collider>())
      if (!c->isTrigger && c->enabled()) {
        AddCollider(g, *c);
        solid_ground = solid_ground || c->shape == Collider::Shape::Terrain;
      }
    for (const MeshRenderer* r : o.GetComponents<MeshRenderer>())
      if (r->shape == MeshRenderer::Shape::Terrain && r->enabled() && !solid_ground)
        AddTerrain(g, *r);
  }
  for (const GameObject* child : o.children()) Collect(g, *child, false);
}

}  // namespace

void NavGeometry::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, int area) {
  const int base = static_cast<int>(vertices.size() / 3);
  for (const Vec3& p : {a, b, c}) vertices.insert(vertices.end(), {p.x, p.y, p.z});
  triangles.insert(triangles.end(), {base, base + 1, base + 2});
  areas.push_back(static_cast<uint8_t>(std::clamp(area, 0, kNavAreaCount - 1)));
}

void NavGeometry::AddBox(const glm::mat4& to_world, const Vec3& center, const Vec3& half,
                         int area) {
  Vec3 corner[8];
  for (int i = 0; i < 8; ++i) {
    const Vec3 s{(i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f};
    corner[i] = Apply(to_world, center + s * half);
  }
  const Vec3 inside = Apply(to_world, center);
  // Faces as corner quads: -x, +x, -y, +y, -z, +z.
  static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
  for (const auto& f : kFaces) {
    AddOutward(*this, inside, corner[f[0]], corner[f[1]], corner[f[2]], area);
    AddOutward(*this, inside, corner[f[0]], corner[f[2]], corner[f[3]], area);
  }
}

void NavGeometry::Append(const NavGeometry& other) {
  const int base = static_cast<int>(vertices.size() / 3);
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (int i : other.triangles) triangles.push_back(base + i);
  areas.insert(areas.end(), other.areas.begin(), other.areas.end());
}

NavGeometry CollectStaticGeometry(const GameObject& root) {
  NavGeometry g;
  Collect(g, root, true);
  return g;
}

}  // namespace engine
