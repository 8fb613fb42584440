#include "engine/gl/mesh_builder.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

namespace {

constexpr float kPi = 3.14159265358979f;

uint32_t AddVertex(MeshData& m, Vec3 p, Vec3 n, Vec3 c = {1, 1, 1}) {
  m.vertices.push_back({p, n, c});
  return static_cast<uint32_t>(m.vertices.size() - 1);
}

void AddTriangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
  m.indices.insert(m.indices.end(), {a, b, c});
}

// Corners in (u, v) order 00, 10, 11, 01; the face points along cross(dP/du, dP/dv).
void AddQuad(MeshData& m, uint32_t p00, uint32_t p10, uint32_t p11, uint32_t p01) {
  AddTriangle(m, p00, p10, p11);
  AddTriangle(m, p00, p11, p01);
}

// A flat square face of side 1 around `center` facing `n`.
void AddFace(MeshData& m, Vec3 center, Vec3 n, Vec3 t1) {
  const Vec3 t2 = glm::cross(n, t1);  // cross(t1, t2) == n
  const uint32_t a = AddVertex(m, center + (-t1 - t2) * 0.5f, n);
  const uint32_t b = AddVertex(m, center + (t1 - t2) * 0.5f, n);
  const uint32_t c = AddVertex(m, center + (t1 + t2) * 0.5f, n);
  const uint32_t d = AddVertex(m, center + (-t1 + t2) * 0.5f, n);
  AddQuad(m, a, b, c, d);
}

// A grid of rings around Y, longitude u = 0 .. 2 pi, rows running from the top downwards
// (that order faces outwards). A row whose radius is 0 is a pole: its degenerate triangles are
// left out.
struct Ring {
  float y;
  float radius;
  Vec3 normal_dir;  // normal at longitude 0, before rotation about Y: (x, y, 0)
};

void AddRevolved(MeshData& m, const std::vector<Ring>& rings, int segments) {
  const uint32_t base = static_cast<uint32_t>(m.vertices.size());
  const int cols = segments + 1;
  for (const Ring& r : rings) {
    for (int i = 0; i <= segments; ++i) {
      const float phi = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
      const float c = std::cos(phi), s = std::sin(phi);
      Vec3 n{r.normal_dir.x * c, r.normal_dir.y, r.normal_dir.x * s};
      if (r.radius <= 0) {
        // At a pole every longitude shares one normal: straight up or down.
        n = {0, r.normal_dir.y >= 0 ? 1.f : -1.f, 0};
      }
      AddVertex(m, {r.radius * c, r.y, r.radius * s}, glm::normalize(n));
    }
  }
  for (size_t j = 0; j + 1 < rings.size(); ++j) {
    for (int i = 0; i < segments; ++i) {
      const uint32_t p00 = base + static_cast<uint32_t>(j * cols + i);
      const uint32_t p10 = p00 + 1;
      const uint32_t p01 = p00 + static_cast<uint32_t>(cols);
      const uint32_t p11 = p01 + 1;
      if (rings[j].radius > 0) AddTriangle(m, p00, p10, p11);
      if (rings[j + 1].radius > 0) AddTriangle(m, p00, p11, p01);
    }
  }
}

// A flat disc at height y facing up (or down).
void AddDisc(MeshData& m, float y, float radius, int segments, bool up) {
  const Vec3 n{0, up ? 1.f : -1.f, 0};
  const uint32_t center = AddVertex(m, {0, y, 0}, n);
  const uint32_t first = static_cast<uint32_t>(m.vertices.size());
  for (int i = 0; i <= segments; ++i) {
    const float phi = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    AddVertex(m, {radius * std::cos(phi), y, radius * std::sin(phi)}, n);
  }
  for (int i = 0; i < segments; ++i) {
    const uint32_t a = first + static_cast<uint32_t>(i), b = a + 1;
    if (up)
      AddTriangle(m, center, b, a);
    else
      AddTriangle(m, center, a, b);
  }
}

}  // namespace

MeshData MakeBox() {
  MeshData m;
  AddFace(m, {0.5f, 0, 0}, {1, 0, 0}, {0, 1, 0});
  AddFace(m, {-0.5f, 0, 0}, {-1, 0, 0}, {0, 0, 1});
  AddFace(m, {0, 0.5f, 0}, {0, 1, 0}, {0, 0, 1});
  AddFace(m, {0, -0.5f, 0}, {0, -1, 0}, {1, 0, 0});
  AddFace(m, {0, 0, 0.5f}, {0, 0, 1}, {1, 0, 0});
  AddFace(m, {0, 0, -0.5f}, {0, 0, -1}, {0, 1, 0});
  return m;
}

MeshData MakeSphere(int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  std::vector<Ring> profile;
  for (int j = 0; j <= rings; ++j) {
    const float theta = kPi * static_cast<float>(j) / static_cast<float>(rings);
    const float s = std::sin(theta), c = std::cos(theta);
    profile.push_back({0.5f * c, (j == 0 || j == rings) ? 0.f : 0.5f * s, {s, c, 0}});
  }
  MeshData m;
  AddRevolved(m, profile, segments);
  return m;
}

MeshData MakeCylinder(int segments) {
  segments = std::max(segments, 3);
  MeshData m;
  AddRevolved(m, {{0.5f, 0.5f, {1, 0, 0}}, {-0.5f, 0.5f, {1, 0, 0}}}, segments);
  AddDisc(m, 0.5f, 0.5f, segments, true);
  AddDisc(m, -0.5f, 0.5f, segments, false);
  return m;
}

MeshData MakeCone(int segments) {
  segments = std::max(segments, 3);
  MeshData m;
  // Slant normal of a cone of radius 0.5 and height 1: (1, 0.5) in the profile plane. The tip
  // gets one vertex per longitude so each carries its side's normal.
  const Vec3 slant = glm::normalize(Vec3{1, 0.5f, 0});
  const uint32_t first = static_cast<uint32_t>(m.vertices.size());
  for (int i = 0; i <= segments; ++i) {
    const float phi = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    const float mid = phi + kPi / static_cast<float>(segments);
    AddVertex(m, {0, 0.5f, 0},
              glm::normalize(Vec3{slant.x * std::cos(mid), slant.y, slant.x * std::sin(mid)}));
    AddVertex(m, {0.5f * std::cos(phi), -0.5f, 0.5f * std::sin(phi)},
              glm::normalize(Vec3{slant.x * std::cos(phi), slant.y, slant.x * std::sin(phi)}));
  }
  for (int i = 0; i < segments; ++i) {
    const uint32_t tip = first + static_cast<uint32_t>(2 * i);
    const uint32_t b0 = tip + 1, b1 = tip + 3;
    AddTriangle(m, tip, b1, b0);
  }
  AddDisc(m, -0.5f, 0.5f, segments, false);
  return m;
}

MeshData MakePlane() {
  MeshData m;
  AddFace(m, {0, 0, 0}, {0, 1, 0}, {0, 0, 1});
  return m;
}

MeshData MakeCapsule(float radius, float height, int segments, int cap_rings) {
  radius = std::max(radius, 1e-4f);
  height = std::max(height, 2 * radius);
  segments = std::max(segments, 3);
  cap_rings = std::max(cap_rings, 2);
  const float half = (height - 2 * radius) / 2;
  std::vector<Ring> profile;
  // Top cap down to its equator, then the bottom cap from its equator; the two equators make
  // the straight band between them.
  for (int j = 0; j <= cap_rings; ++j) {
    const float theta = 0.5f * kPi * static_cast<float>(j) / static_cast<float>(cap_rings);
    const float s = std::sin(theta), c = std::cos(theta);
    profile.push_back({half + radius * c, j == 0 ? 0.f : radius * s, {s, c, 0}});
  }
  // Without a straight part the second equator would repeat the first.
  for (int j = half > 0 ? 0 : 1; j <= cap_rings; ++j) {
    const float theta =
        0.5f * kPi + 0.5f * kPi * static_cast<float>(j) / static_cast<float>(cap_rings);
    const float s = std::sin(theta), c = std::cos(theta);
    profile.push_back({-half + radius * c, j == cap_rings ? 0.f : radius * s, {s, c, 0}});
  }
  MeshData m;
  AddRevolved(m, profile, segments);
  return m;
}

MeshData MakeTerrain(unsigned seed, int resolution, Vec3 size) {
  const int n = std::clamp(resolution, 2, 512);
  MeshData m;
  m.vertices.reserve(static_cast<size_t>((n + 1) * (n + 1)));
  const float dx = size.x / static_cast<float>(n), dz = size.z / static_cast<float>(n);
  const float ex = std::max(dx, 1e-3f) * 0.5f, ez = std::max(dz, 1e-3f) * 0.5f;
  for (int i = 0; i <= n; ++i) {
    for (int j = 0; j <= n; ++j) {
      const float x = -size.x / 2 + dx * static_cast<float>(i);
      const float z = -size.z / 2 + dz * static_cast<float>(j);
      const float h = TerrainHeight(seed, size, x, z);
      const float hx =
          (TerrainHeight(seed, size, x + ex, z) - TerrainHeight(seed, size, x - ex, z)) / (2 * ex);
      const float hz =
          (TerrainHeight(seed, size, x, z + ez) - TerrainHeight(seed, size, x, z - ez)) / (2 * ez);
      const Vec3 normal = glm::normalize(Vec3{-hx, 1, -hz});
      // Higher ground a little lighter, steep slopes darker: the shape reads without textures.
      const float t = size.y > 0 ? h / size.y : 0;
      const float shade = (0.8f + 0.3f * t) * glm::mix(0.7f, 1.f, normal.y);
      AddVertex(m, {x, h, z}, normal, Vec3{shade});
    }
  }
  // Grid rows run along x (i), columns along z (j); (z, x) order faces up.
  const auto at = [n](int i, int j) { return static_cast<uint32_t>(i * (n + 1) + j); };
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) AddQuad(m, at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
  return m;
}

}  // namespace engine::gl

namespace engine::gl {

Bounds BoundsOf(const MeshData& m) {
  if (m.vertices.empty()) return {};
  Vec3 lo = m.vertices[0].position, hi = lo;
  for (const Vertex& v : m.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  Bounds b;
  b.center = (lo + hi) * 0.5f;
  for (const Vertex& v : m.vertices)
    b.radius = std::max(b.radius, glm::length(v.position - b.center));
  return b;
}

MeshData Facet(const MeshData& m) {
  MeshData out;
  out.vertices.reserve(m.indices.size());
  out.indices.reserve(m.indices.size());
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const Vertex& a = m.vertices[m.indices[t]];
    const Vertex& b = m.vertices[m.indices[t + 1]];
    const Vertex& c = m.vertices[m.indices[t + 2]];
    Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    const float length = glm::length(n);
    n = length > 1e-12f ? n / length : glm::normalize(a.normal + b.normal + c.normal);
    for (const Vertex* v : {&a, &b, &c}) {
      Vertex copy = *v;
      copy.normal = n;
      out.indices.push_back(static_cast<uint32_t>(out.vertices.size()));
      out.vertices.push_back(copy);
    }
  }
  return out;
}

void Append(MeshData& into, const MeshData& part, const glm::mat4& transform, Vec3 color,
            Vec4 aux) {
  const uint32_t base = static_cast<uint32_t>(into.vertices.size());
  const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  for (const Vertex& v : part.vertices) {
    Vertex w = v;
    w.position = Vec3(transform * glm::vec4(v.position, 1.f));
    const Vec3 n = normal_matrix * v.normal;
    w.normal = glm::length(n) > 1e-12f ? glm::normalize(n) : Vec3{0, 1, 0};
    w.color = v.color * color;
    w.aux = aux;
    into.vertices.push_back(w);
  }
  for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
    const uint32_t a = base + part.indices[i], b = base + part.indices[i + 1],
                   c = base + part.indices[i + 2];
    if (mirrored)
      into.indices.insert(into.indices.end(), {a, c, b});
    else
      into.indices.insert(into.indices.end(), {a, b, c});
  }
}

MeshData MakeTerrainTile(const HeightField& field, int column0, int row0, int column1, int row1) {
  MeshData m;
  if (!field.valid()) return m;
  column0 = std::clamp(column0, 0, field.columns - 1);
  column1 = std::clamp(column1, column0, field.columns - 1);
  row0 = std::clamp(row0, 0, field.rows - 1);
  row1 = std::clamp(row1, row0, field.rows - 1);
  const int nx = column1 - column0 + 1, nz = row1 - row0 + 1;
  if (nx < 2 || nz < 2) return m;
  const float dx = field.cellWidth(), dz = field.cellDepth();
  const bool has_surface = field.surface.size() == field.heights.size();
  for (int i = column0; i <= column1; ++i) {
    for (int j = row0; j <= row1; ++j) {
      // Smooth normals from the neighbours, so the rolling ground does not show its grid.
      const int il = std::max(i - 1, 0), ir = std::min(i + 1, field.columns - 1);
      const int jd = std::max(j - 1, 0), ju = std::min(j + 1, field.rows - 1);
      const float hx = (field.At(ir, j) - field.At(il, j)) / (dx * static_cast<float>(ir - il));
      const float hz = (field.At(i, ju) - field.At(i, jd)) / (dz * static_cast<float>(ju - jd));
      Vertex v;
      v.position = field.Point(i, j);
      v.normal = glm::normalize(Vec3{-hx, 1, -hz});
      if (has_surface) {
        const auto& w = field.surface[static_cast<size_t>(j) * static_cast<size_t>(field.columns) +
                                      static_cast<size_t>(i)];
        v.aux = Vec4{w[0], w[1], w[2], w[3]} / 255.f;
      }
      m.vertices.push_back(v);
    }
  }
  const auto at = [nz](int i, int j) { return static_cast<uint32_t>(i * nz + j); };
  for (int i = 0; i + 1 < nx; ++i)
    for (int j = 0; j + 1 < nz; ++j)
      AddQuad(m, at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
  return m;
}

MeshData MakeGrid(int cells) {
  const int n = std::clamp(cells, 1, 256);
  MeshData m;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j)
      AddVertex(m,
                {static_cast<float>(i) / static_cast<float>(n) - 0.5f, 0,
                 static_cast<float>(j) / static_cast<float>(n) - 0.5f},
                {0, 1, 0});
  const auto at = [n](int i, int j) { return static_cast<uint32_t>(i * (n + 1) + j); };
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) AddQuad(m, at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
  return m;
}

}  // namespace engine::gl
