// Automation scripts: parsing refuses what it cannot run, and the runner drives the real game.
#include <gtest/gtest.h>

#include "app/headless_host.h"
#include "app/script.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "tests/support/game_fixture.h"

namespace {

TEST(ScriptParseTest, CommentsBlankLinesAndTheRestOfTheLine) {
  std::string error;
  auto cmds = app::ParseScript(
      "# a comment\n\nwait 1.5  # trailing\nexpect-text Title Hello # world\nquit\n", &error);
  ASSERT_TRUE(cmds) << error;
  ASSERT_EQ(cmds->size(), 3u);
  EXPECT_EQ((*cmds)[0].name, "wait");
  EXPECT_EQ((*cmds)[0].line, 3);
  EXPECT_EQ((*cmds)[1].rest, "Hello # world");
}

TEST(ScriptParseTest, UnknownCommandsAndWrongArgumentCountsAreRefusedWithTheLine) {
  for (const auto& [text, reason] : std::vector<std::pair<std::string, std::string>>{
           {"wait 1\njump\n", "line 2: unknown command 'jump'"},
           {"click\n", "line 1: click takes 1 argument(s)"},
           {"move 1 0\n", "line 1: move takes 3 argument(s)"},
           {"wait-scene A 1 2\n", "line 1: wait-scene takes 1 to 2 argument(s)"},
       }) {
    std::string error;
    EXPECT_FALSE(app::ParseScript(text, &error));
    EXPECT_EQ(error, reason);
  }
}

class ScriptRunTest : public testing_support::GameFixture {
 protected:
  // Runs the script against the game until it ends; returns the runner's last status.
  app::ScriptRunner::Status Run(const std::string& text, std::string* failure = nullptr) {
    std::string error;
    auto cmds = app::ParseScript(text, &error);
    EXPECT_TRUE(cmds) << error;
    app::ScriptRunner runner(std::move(*cmds));
    app::HeadlessHost host(kDt);
    for (int i = 0; i < 20000; ++i) {
      auto s = runner.BeforeFrame(*eng, host);
      if (s != app::ScriptRunner::Status::Running) {
        if (failure) *failure = runner.failure();
        return s;
      }
      eng->Step(kDt);
    }
    return app::ScriptRunner::Status::Running;
  }
};

TEST_F(ScriptRunTest, SplashToMenuWithWaitsAndChecks) {
  StartIn("SplashScreen");
  EXPECT_EQ(Run("expect-scene SplashScreen\nwait-scene MainMenu 10\nexpect-log Loaded scene "
                "MainMenu\nwait 0.5\nquit\n"),
            app::ScriptRunner::Status::Quit);
}

TEST_F(ScriptRunTest, FailuresNameTheLineAndTheReason) {
  StartIn("SplashScreen");
  std::string failure;
  EXPECT_EQ(Run("wait-frames 2\nclick NoSuchButton\n", &failure),
            app::ScriptRunner::Status::Failed);
  EXPECT_EQ(failure, "line 2: click: no object named NoSuchButton");
  EXPECT_EQ(Run("expect-scene GamePlay\n", &failure), app::ScriptRunner::Status::Failed);
  EXPECT_EQ(failure, "line 1: expect-scene: the active scene is SplashScreen");
  eng->SetTimeScale(0);
  EXPECT_EQ(Run("wait 1\n", &failure), app::ScriptRunner::Status::Failed);
  EXPECT_NE(failure.find("time scale 0"), std::string::npos);
}

TEST_F(ScriptRunTest, ClickRefusesInactiveAndNonInteractableButtons) {
  StartIn("SplashScreen");
  int presses = 0;
  auto& b = eng->CreateObject("Btn").AddComponent<engine::UiButton>();
  b.onClick = [&] { ++presses; };
  std::string failure;
  EXPECT_EQ(Run("click Btn\nexpect-interactable Btn\n", &failure), app::ScriptRunner::Status::Quit);
  EXPECT_EQ(presses, 1);
  b.interactable = false;
  EXPECT_EQ(Run("expect-not-interactable Btn\nclick Btn\n", &failure),
            app::ScriptRunner::Status::Failed);
  EXPECT_EQ(failure, "line 2: click: Btn is not interactable");
  b.interactable = true;
  b.gameObject().SetActive(false);
  EXPECT_EQ(Run("expect-inactive Btn\nclick Btn\n", &failure), app::ScriptRunner::Status::Failed);
  EXPECT_EQ(failure, "line 2: click: Btn is not active");
  EXPECT_EQ(presses, 1);
}

TEST_F(ScriptRunTest, InputCommandsReachTheInputState) {
  StartIn("SplashScreen");
  EXPECT_EQ(Run("key G down\nwait-frames 1\n"), app::ScriptRunner::Status::Quit);
  EXPECT_TRUE(eng->input().GetKey("G"));
  EXPECT_EQ(Run("key G up\nwait-frames 1\n"), app::ScriptRunner::Status::Quit);
  EXPECT_FALSE(eng->input().GetKey("G"));
  std::string failure;
  EXPECT_EQ(Run("screenshot x.png\n", &failure), app::ScriptRunner::Status::Failed);
  EXPECT_NE(failure.find("need a window"), std::string::npos);
}

}  // namespace
