// The level being played walks on a navigation mesh of its own pieces, cached in the data folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/navigation.h"
#include "session/game_manager.h"
#include "tests/support/game_fixture.h"

namespace {

class GameplayNavigationTest : public testing_support::GameFixture {};

TEST_F(GameplayNavigationTest, TheLevelPlayedHasAMeshAroundItsPiecesAndCachesIt) {
  GameManager::Instance().CurrentLevel = 3;
  StartIn("GamePlay");
  Frame(2);
  engine::Navigation& nav = eng->navigation();
  ASSERT_TRUE(nav.HasMesh());
  EXPECT_TRUE(std::filesystem::exists(data_dir / "navmesh-level3.bin"));
  // The player's spawn stands on walkable ground.
  engine::GameObject* spawn = Obj("Levels[2].PrimaryPlayer.SpawnPoint");
  ASSERT_NE(spawn, nullptr);
  engine::NavMeshHit hit;
  EXPECT_TRUE(nav.SamplePosition(spawn->transform().position(), &hit, 1.f));
  EXPECT_FALSE(log.Contains("Navigation")) << "a first build says nothing";

  // Playing it again loads the cache.
  eng->LoadScene("GamePlay");
  Frame(2);
  EXPECT_TRUE(nav.HasMesh());
  EXPECT_FALSE(log.Contains("Navigation"));
}

}  // namespace
