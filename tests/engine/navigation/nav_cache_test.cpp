// The cached mesh in the data folder: used when it matches, rebuilt when the level changed or
// the file was damaged.
#include <cstring>
#include <functional>
#include <memory>

#include "engine/navigation/nav_impl.h"
#include "nav_fixture.h"
#include "platform/local_data_folder.h"
#include "platform/sha256.h"
#include "tests/support/temp_dir.h"

namespace nav_test {
namespace {

using engine::NavMeshSource;

class NavCacheTest : public NavTest {
 protected:
  NavCacheTest() {
    eng.SetDataFolder(std::make_shared<platform::LocalDataFolder>(dir.path()));
    FloorWithBlock();
  }
  std::string File() const { return dir / "navmesh-level1.bin"; }

  ew_test::TempDir dir;
};

TEST_F(NavCacheTest, TheFirstBuildIsCachedAndTheNextLoadUsesIt) {
  ASSERT_EQ(Build("level1"), NavMeshSource::Built);
  const int polygons = nav().polygonCount();
  ASSERT_EQ(dir.Names(), std::vector<std::string>{"navmesh-level1.bin"});
  nav().Clear();
  EXPECT_EQ(Build("level1"), NavMeshSource::Cache);
  EXPECT_EQ(nav().polygonCount(), polygons);
  EXPECT_FALSE(log.Contains("Navigation")) << "a clean load says nothing";
}

TEST_F(NavCacheTest, ChangedGeometryOrSettingsRebuildTheCache) {
  ASSERT_EQ(Build("level1"), NavMeshSource::Built);
  eng.Find("Block")->transform().SetLocalPosition({3, 0, 0});
  EXPECT_EQ(Build("level1"), NavMeshSource::Built);
  EXPECT_TRUE(log.Contains("was built from other geometry"));
  EXPECT_EQ(Build("level1"), NavMeshSource::Cache) << "the rebuilt mesh was cached";

  engine::NavMeshBuildSettings wider;
  wider.agentRadius = 0.8f;
  EXPECT_EQ(nav().LoadOrBuild(engine::CollectStaticGeometry(*level), wider, "level1"),
            NavMeshSource::Built);
}

TEST_F(NavCacheTest, ADamagedCacheIsRebuiltNeverTrusted) {
  ASSERT_EQ(Build("level1"), NavMeshSource::Built);
  const std::string good = ew_test::ReadFile(File());
  constexpr size_t kHeader = 8 + 4 + 64 + 8 + 64;
  ASSERT_GT(good.size(), kHeader + 100);

  // A tile whose counts lie but whose hashes were made to match, as a careless tool would.
  std::string lying_tile = good.substr(kHeader);
  int vert_count = 0;
  std::memcpy(&vert_count, lying_tile.data() + offsetof(dtMeshHeader, vertCount), 4);
  vert_count += 1000;
  std::memcpy(lying_tile.data() + offsetof(dtMeshHeader, vertCount), &vert_count, 4);
  const std::string lying = engine::WriteNavCache(good.substr(12, 64), lying_tile);

  struct Case {
    const char* what;
    std::function<std::string(std::string)> damage;
  };
  const Case cases[] = {
      {"empty", [](std::string) { return std::string(); }},
      {"cut inside the header", [](std::string s) { return s.substr(0, 40); }},
      {"cut short by one byte", [](std::string s) { return s.substr(0, s.size() - 1); }},
      {"one byte longer", [](std::string s) { return s + '\0'; }},
      {"a flipped byte in the tile",
       [](std::string s) {
         s[s.size() / 2] ^= 0x40;
         return s;
       }},
      {"another magic",
       [](std::string s) {
         s[0] = 'X';
         return s;
       }},
      {"a size that does not match",
       [](std::string s) {
         s[8 + 4 + 64] ^= 0x01;
         return s;
       }},
      {"counts that lie", [&](std::string) { return lying; }},
  };
  for (const Case& c : cases) {
    ew_test::WriteFile(File(), c.damage(good));
    log.Clear();
    EXPECT_EQ(Build("level1"), NavMeshSource::Built) << c.what;
    EXPECT_TRUE(log.Contains("is damaged; rebuilding it")) << c.what;
    EXPECT_EQ(ew_test::ReadFile(File()), good) << c.what << ": the cache was rewritten";
    EXPECT_TRUE(nav().HasMesh()) << c.what;
  }
}

TEST_F(NavCacheTest, ANameThatCouldLeaveTheFolderIsNotCached) {
  for (const char* name : {"../outside", "a/b", "", "level 1"}) {
    EXPECT_EQ(nav().CachePath(name), "") << name;
    EXPECT_EQ(Build(name), NavMeshSource::Built) << name;
  }
  EXPECT_TRUE(dir.Names().empty());
}

}  // namespace
}  // namespace nav_test
