// What a navigation mesh is built from, and the nearest-point query on it.
#include <cmath>

#include "engine/render.h"
#include "nav_fixture.h"

namespace nav_test {
namespace {

using engine::kAllAreas;
using engine::NavGeometry;
using engine::NavMeshHit;

TEST_F(NavTest, OnlySolidCollidersAndTerrainOfStaticObjectsAreCollected) {
  Box("Solid", {0, 0, 0}, {1, 1, 1});  // 12 triangles
  Box("Trigger", {3, 0, 0}, {1, 1, 1}).GetComponent<engine::Collider>()->isTrigger = true;
  Box("Moving", {6, 0, 0}, {1, 1, 1}).isStatic = false;
  GameObject& off = Box("Off", {9, 0, 0}, {1, 1, 1});
  Box("UnderOff", {9, 2, 0}, {1, 1, 1}).SetParent(&off);
  off.SetActive(false);
  GameObject& ground = eng.CreateObject("Ground", level);
  ground.isStatic = true;
  ground.AddComponentWith<engine::MeshRenderer>([](engine::MeshRenderer& r) {
    r.shape = engine::MeshRenderer::Shape::Terrain;
    r.size = {10, 2, 10};
    r.terrainResolution = 4;  // 4 x 4 quads
  });
  EXPECT_EQ(engine::CollectStaticGeometry(*level).triangleCount(), 12u + 2 * 4 * 4);

  // A level is built switched off: its root still counts, its switched-off parts do not.
  level->SetActive(false);
  EXPECT_EQ(engine::CollectStaticGeometry(*level).triangleCount(), 12u + 2 * 4 * 4);
}

TEST_F(NavTest, CollectedBoxesFaceOutwards) {
  GameObject& box = Box("Turned", {1, 2, 3}, {2, 4, 6});
  box.transform().SetLocalRotation(engine::FromEuler(0, 30));
  box.transform().SetLocalScale({-1, 1, 1});  // mirrored: the winding must still face out
  const NavGeometry g = engine::CollectStaticGeometry(*level);
  const Vec3 middle = box.transform().TransformPoint({0, 2, 0});
  ASSERT_EQ(g.triangleCount(), 12u);
  for (size_t t = 0; t < g.triangleCount(); ++t) {
    Vec3 p[3];
    for (int k = 0; k < 3; ++k) {
      const int i = g.triangles[t * 3 + k];
      p[k] = {g.vertices[i * 3], g.vertices[i * 3 + 1], g.vertices[i * 3 + 2]};
    }
    const Vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
    EXPECT_GT(glm::dot(n, (p[0] + p[1] + p[2]) / 3.f - middle), 0) << "triangle " << t;
  }
}

TEST_F(NavTest, TheMeshKeepsAgentsOffBlocksAndAnswersTheNearestPoint) {
  FloorWithBlock();
  ASSERT_EQ(Build(), engine::NavMeshSource::Built);
  ASSERT_TRUE(nav().HasMesh());
  EXPECT_GT(nav().polygonCount(), 0);

  NavMeshHit hit;
  ASSERT_TRUE(nav().SamplePosition({6, 1, 6}, &hit, 2));
  EXPECT_NEAR(hit.position.y, 0, 0.25f);
  EXPECT_NEAR(hit.position.x, 6, 0.01f);
  EXPECT_NEAR(hit.distance, 1, 0.25f);

  // Beside the block at floor height: the nearest floor is an agent radius clear of its side.
  ASSERT_TRUE(nav().SamplePosition({1.5f, 0.2f, 0}, &hit, 3));
  if (hit.position.y < 1) {
    EXPECT_GE(std::abs(hit.position.x), 2.3f);
  }
  EXPECT_FALSE(nav().SamplePosition({1.5f, 0.2f, 0}, &hit, 0.5f)) << "nothing within 0.5";
  EXPECT_FALSE(nav().SamplePosition({60, 0, 60}, &hit, 10)) << "far off the floor";
  EXPECT_FALSE(nav().SamplePosition({6, 0, 6}, &hit, 0)) << "no search distance";
}

TEST_F(NavTest, TheAreaMaskChoosesWhichPolygonsAnswer) {
  // Two floors side by side: area 0 left of x = 0, area 1 right of it.
  NavGeometry g;
  g.AddBox(glm::mat4(1), {-5, -0.25f, 0}, {5, 0.25f, 10}, 0);
  g.AddBox(glm::mat4(1), {5, -0.25f, 0}, {5, 0.25f, 10}, 1);
  ASSERT_EQ(nav().LoadOrBuild(g), engine::NavMeshSource::Built);

  struct Case {
    int mask;
    float max_distance;
    bool found;
    int area;
    float x;
  };
  const Case cases[] = {
      {kAllAreas, 2, true, 1, 4},                           // where it stands
      {1 << 1, 2, true, 1, 4},    {1 << 0, 6, true, 0, 0},  // the nearest left floor
      {1 << 0, 2, false, 0, 0},                             // left floor too far
      {0, 10, false, 0, 0},                                 // no area at all
      {1 << 5, 10, false, 0, 0},                            // an area no polygon has
  };
  for (const Case& c : cases) {
    NavMeshHit hit;
    const bool found = nav().SamplePosition({4, 0.5f, 0}, &hit, c.max_distance, c.mask);
    EXPECT_EQ(found, c.found) << "mask " << c.mask << " within " << c.max_distance;
    if (!found || !c.found) continue;
    EXPECT_EQ(hit.area, c.area) << "mask " << c.mask;
    EXPECT_NEAR(hit.position.x, c.x, 0.3f) << "mask " << c.mask;
  }
}

TEST_F(NavTest, NothingWalkableBuildsNoMeshAndSaysWhy) {
  EXPECT_EQ(Build(), engine::NavMeshSource::None);
  EXPECT_FALSE(nav().HasMesh());
  EXPECT_TRUE(log.Contains("The navigation mesh could not be built"));
  NavMeshHit hit;
  EXPECT_FALSE(nav().SamplePosition({0, 0, 0}, &hit, 10));
}

TEST_F(NavTest, ASceneSwitchDropsTheMesh) {
  FloorWithBlock();
  ASSERT_EQ(Build(), engine::NavMeshSource::Built);
  eng.LoadScene("Nav");
  Frame();
  EXPECT_FALSE(nav().HasMesh());
}

TEST_F(NavTest, DebugLinesOutlineTheMeshAndTheAgentsWay) {
  FloorWithBlock();
  ASSERT_EQ(Build(), engine::NavMeshSource::Built);
  const size_t mesh_lines = nav().DebugLines().size();
  EXPECT_GT(mesh_lines, 8u);
  GameObject& walker = eng.CreateObject("Walker");
  walker.transform().SetLocalPosition({-6, 0, 0});
  auto& agent = walker.AddComponent<engine::NavMeshAgent>();
  ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
  Frame();
  EXPECT_GT(nav().DebugLines().size(), mesh_lines);
}

}  // namespace
}  // namespace nav_test
