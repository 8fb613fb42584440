#include <gtest/gtest.h>

#include "engine/ui.h"
#include "frontend/player_selection.h"
#include "session/game_manager.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

class PlayerSelectionTest : public GameFixture {
 protected:
  void Enter() {
    StartIn("PlayerSelection");
    Frame();
  }
  bool Active(const std::string& name) {
    engine::GameObject* o = Obj(name);
    return o && o->activeInHierarchy();
  }
};

TEST_F(PlayerSelectionTest, PlayLoadsTheNextSceneInTheBackground) {
  Enter();
  ASSERT_TRUE(Click("PlayLevel"));
  EXPECT_TRUE(Active("LoadingScreen"));
  EXPECT_EQ(GameManager::Instance().SessionStatus, 1);
  EXPECT_EQ(GameManager::Instance().CurrentPlayer, 1);
  EXPECT_TRUE(RunUntilScene("LevelSelection", 600));
}

}  // namespace
