#include "engine/gl/mesh_builder.h"

#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace engine::gl {
namespace {

constexpr float kPi = 3.14159265f;

// Volume enclosed by the triangles (divergence theorem): positive only when the mesh is closed
// and every triangle is wound to face outwards.
float SignedVolume(const MeshData& m) {
  double v = 0;
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    const Vec3 a = m.vertices[m.indices[i]].position;
    const Vec3 b = m.vertices[m.indices[i + 1]].position;
    const Vec3 c = m.vertices[m.indices[i + 2]].position;
    v += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return static_cast<float>(v);
}

void ExpectWellFormed(const MeshData& m, const std::string& name) {
  SCOPED_TRACE(name);
  ASSERT_FALSE(m.vertices.empty());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
  for (const Vertex& v : m.vertices) ASSERT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    const Vertex& a = m.vertices[m.indices[i]];
    const Vertex& b = m.vertices[m.indices[i + 1]];
    const Vertex& c = m.vertices[m.indices[i + 2]];
    const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    ASSERT_GT(glm::length(face), 1e-9f) << "degenerate triangle " << i / 3;
    // The winding agrees with the vertex normals: this is what the renderer culls by.
    ASSERT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.f) << "triangle " << i / 3;
  }
}

struct ClosedShape {
  std::string name;
  std::function<MeshData()> make;
  float volume;  // of the ideal shape
  Vec3 half_extent;
};

TEST(MeshBuilderTest, ClosedShapesAreWellFormedOutwardAndOfTheirSize) {
  const float r = 0.3f, h = 1.8f;
  const ClosedShape shapes[] = {
      {"box", [] { return MakeBox(); }, 1.f, {0.5f, 0.5f, 0.5f}},
      {"sphere", [] { return MakeSphere(); }, kPi / 6, {0.5f, 0.5f, 0.5f}},
      {"cylinder", [] { return MakeCylinder(); }, kPi / 4, {0.5f, 0.5f, 0.5f}},
      {"cone", [] { return MakeCone(); }, kPi / 12, {0.5f, 0.5f, 0.5f}},
      {"capsule",
       [&] { return MakeCapsule(r, h); },
       kPi * r * r * (h - 2 * r) + 4.f / 3 * kPi * r * r * r,
       {r, h / 2, r}},
  };
  for (const ClosedShape& s : shapes) {
    const MeshData m = s.make();
    ExpectWellFormed(m, s.name);
    SCOPED_TRACE(s.name);
    // Tessellation loses a few percent of a round shape's volume, never gains.
    EXPECT_GT(SignedVolume(m), s.volume * 0.95f);
    EXPECT_LT(SignedVolume(m), s.volume * 1.001f);
    Vec3 lo{1e9f}, hi{-1e9f};
    for (const Vertex& v : m.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(hi[axis], s.half_extent[axis], 1e-4f) << "axis " << axis;
      EXPECT_NEAR(lo[axis], -s.half_extent[axis], 1e-4f) << "axis " << axis;
    }
  }
}

TEST(MeshBuilderTest, CountsFollowTheTessellation) {
  EXPECT_EQ(MakeBox().vertices.size(), 24u);  // flat faces: four corners each
  EXPECT_EQ(MakeBox().triangleCount(), 12u);
  const MeshData sphere = MakeSphere(12, 8);
  EXPECT_EQ(sphere.vertices.size(), 13u * 9u);
  EXPECT_EQ(sphere.triangleCount(), 2u * 12u * 7u);  // the pole rows have one triangle a quad
  EXPECT_EQ(MakePlane().triangleCount(), 2u);
}

TEST(MeshBuilderTest, ShortCapsuleBecomesASphereOfItsDiameter) {
  const MeshData m = MakeCapsule(0.5f, 0.2f);
  ExpectWellFormed(m, "short capsule");
  float top = -1e9f;
  for (const Vertex& v : m.vertices) top = std::max(top, v.position.y);
  EXPECT_NEAR(top, 0.5f, 1e-4f);
}

TEST(MeshBuilderTest, PlaneFacesUp) {
  const MeshData m = MakePlane();
  ExpectWellFormed(m, "plane");
  for (const Vertex& v : m.vertices) {
    EXPECT_EQ(v.normal, Vec3(0, 1, 0));
    EXPECT_EQ(v.position.y, 0.f);
  }
}

TEST(MeshBuilderTest, TerrainSamplesItsHeightFunctionAndFacesUp) {
  const Vec3 size{200, 12, 100};
  const MeshData m = MakeTerrain(7, 32, size);
  ExpectWellFormed(m, "terrain");
  EXPECT_EQ(m.vertices.size(), 33u * 33u);
  EXPECT_EQ(m.triangleCount(), 2u * 32u * 32u);
  float lo = 1e9f, hi = -1e9f;
  for (const Vertex& v : m.vertices) {
    EXPECT_GT(v.normal.y, 0.f);
    EXPECT_FLOAT_EQ(v.position.y, TerrainHeight(7, size, v.position.x, v.position.z));
    EXPECT_LE(std::abs(v.position.x), size.x / 2 + 1e-3f);
    EXPECT_LE(std::abs(v.position.z), size.z / 2 + 1e-3f);
    lo = std::min(lo, v.position.y);
    hi = std::max(hi, v.position.y);
  }
  EXPECT_GE(lo, 0.f);
  EXPECT_LE(hi, size.y);
  EXPECT_GT(hi - lo, size.y * 0.2f) << "a height field should not come out flat";
}

TEST(MeshBuilderTest, TerrainDependsOnlyOnItsSeed) {
  const Vec3 size{50, 5, 50};
  EXPECT_EQ(TerrainHeight(3, size, 4.f, -7.f), TerrainHeight(3, size, 4.f, -7.f));
  int differing = 0;
  for (int i = 0; i < 10; ++i) {
    const float x = -20.f + 4.f * static_cast<float>(i);
    if (TerrainHeight(3, size, x, 1.f) != TerrainHeight(4, size, x, 1.f)) ++differing;
  }
  EXPECT_GT(differing, 5);
}

TEST(MeshBuilderTest, TerrainResolutionIsClamped) {
  EXPECT_EQ(MakeTerrain(1, 0, {10, 1, 10}).vertices.size(), 9u);  // at least 2 x 2 quads
  EXPECT_EQ(MakeTerrain(1, 100000, {10, 1, 10}).vertices.size(), 513u * 513u);
}

}  // namespace
}  // namespace engine::gl
