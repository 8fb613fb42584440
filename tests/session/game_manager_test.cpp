#include "session/game_manager.h"

#include <gtest/gtest.h>

#include "session/mission_controller.h"
#include "tests/session/session_fixture.h"

namespace {

// Records what reaches it, and the session as it stood at each level check.
class FakeController : public MissionController {
 public:
  struct Check {
    int reason;
    int objectives;
    bool loose;
  };
  void OnLevelCheck(int reasonIndex) override {
    const GameManager& gm = GameManager::Instance();
    checks.push_back({reasonIndex, gm.Objectives, gm.IsLoose()});
  }
  void SwitchPlayer(int index, bool isActive) override { switches.emplace_back(index, isActive); }

  std::vector<Check> checks;
  std::vector<std::pair<int, bool>> switches;
};

class GameManagerTest : public SessionTest {
 protected:
  GameManagerTest() {
    for (const char* name : {"GamePlay", "OtherGamePlay"})
      eng_.RegisterScene(name, [](engine::Scene& s) {
        auto& o = s.CreateObject("GameController");
        o.tag = "GameController";
        o.AddComponent<FakeController>();
      });
    eng_.RegisterScene("MainMenu", [](engine::Scene& s) { s.CreateObject("Menu"); });
    eng_.RegisterScene("TagOnly", [](engine::Scene& s) {
      s.CreateObject("GameController").tag = "GameController";
    });
  }
  FakeController& Controller() {
    return *eng_.FindWithTag("GameController")->GetComponent<FakeController>();
  }
};

TEST_F(GameManagerTest, FirstAccessGivesTheInitialValuesOnce) {
  GameManager& gm = GameManager::Instance();
  EXPECT_FALSE(gm.Initialized);
  EXPECT_EQ(gm.CurrentLevel, 1);
  EXPECT_EQ(gm.CurrentPlayer, 1);
  EXPECT_EQ(gm.GameStatus, std::nullopt);
  EXPECT_EQ(gm.Objectives, 0);
  EXPECT_EQ(gm.SessionStatus, 0);
  gm.CurrentLevel = 4;
  EXPECT_EQ(&GameManager::Instance(), &gm);
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 4);
}

TEST_F(GameManagerTest, TaskCompleteNeverGoesBelowZeroAndAlwaysChecks) {
  eng_.StartScene("GamePlay");
  struct Case {
    int before, after;
  };
  for (Case c : {Case{0, 0}, Case{3, 2}, Case{1, 0}}) {
    Controller().checks.clear();
    GameManager::Instance().Objectives = c.before;
    GameManager::Instance().TaskComplete();
    EXPECT_EQ(GameManager::Instance().Objectives, c.after);
    ASSERT_EQ(Controller().checks.size(), 1u) << c.before;
    EXPECT_EQ(Controller().checks[0].reason, 0);
    EXPECT_EQ(Controller().checks[0].objectives, c.after);  // decreased before the check
  }
  EXPECT_TRUE(Lines().empty());
}

TEST_F(GameManagerTest, GameLooseRunsOnceThenOnlyWarns) {
  eng_.StartScene("GamePlay");
  GameManager& gm = GameManager::Instance();
  gm.GameLoose(2);
  ASSERT_EQ(Controller().checks.size(), 1u);
  EXPECT_EQ(Controller().checks[0].reason, 2);
  EXPECT_TRUE(Controller().checks[0].loose);  // the status is set before the check runs
  EXPECT_EQ(gm.GameStatus, "Loose");

  gm.GameLoose(0);
  gm.GameLoose(0);
  EXPECT_EQ(Controller().checks.size(), 1u);
  EXPECT_EQ(gm.GameStatus, "Loose");
  EXPECT_EQ(Lines(),
            std::vector<std::string>(2, "[warning] Game loose being called multiple times !"));

  // A new gameplay start clears the loss; the next one is reported again.
  gm.GameStatus.reset();
  gm.GameLoose(0);
  EXPECT_EQ(Controller().checks.size(), 2u);
}

TEST_F(GameManagerTest, TimerAndPlayerSwitchReachTheController) {
  eng_.StartScene("GamePlay");
  GameManager& gm = GameManager::Instance();
  gm.PauseTimer();
  EXPECT_TRUE(Controller().TimerPaused);
  gm.ResumeTimer();
  EXPECT_FALSE(Controller().TimerPaused);
  gm.SwitchPlayer(1, true);
  gm.SwitchPlayer(0, false);
  EXPECT_EQ(Controller().switches, (std::vector<std::pair<int, bool>>{{1, true}, {0, false}}));
}

TEST_F(GameManagerTest, TheControllerIsLookedUpOnEveryCall) {
  eng_.StartScene("GamePlay");
  GameManager::Instance().TaskComplete();
  eng_.StartScene("OtherGamePlay");
  GameManager::Instance().TaskComplete();
  EXPECT_EQ(Controller().checks.size(), 1u);  // the new scene's own controller
}

TEST_F(GameManagerTest, WithoutAControllerEachCallLogsAndChangesNothing) {
  auto run_all = [] {
    GameManager& gm = GameManager::Instance();
    gm.GameLoose(0);
    gm.TaskComplete();
    gm.PauseTimer();
    gm.ResumeTimer();
    gm.SwitchPlayer(0, true);
  };
  const std::vector<std::string> expected = {
      "[error] No GameController in the running scene: GameLoose ignored",
      "[error] No GameController in the running scene: TaskComplete ignored",
      "[error] No GameController in the running scene: PauseTimer ignored",
      "[error] No GameController in the running scene: ResumeTimer ignored",
      "[error] No GameController in the running scene: SwitchPlayer ignored",
  };
  // No scene at all, a front-end scene, and a tagged object without the component.
  for (const char* scene : {"", "MainMenu", "TagOnly"}) {
    if (*scene) eng_.StartScene(scene);
    log_.Clear();
    GameManager::Instance().Objectives = 2;
    run_all();
    EXPECT_EQ(Lines(), expected) << scene;
    EXPECT_EQ(GameManager::Instance().GameStatus, std::nullopt);
    EXPECT_EQ(GameManager::Instance().Objectives, 2);
  }
}

}  // namespace
