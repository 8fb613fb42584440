// Automation scripts: parsing refuses what it cannot run, and the runner drives the real game.
#include <gtest/gtest.h>

#include "app/host/headless_host.h"
#include "app/script.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "platform/settings_store.h"
#include "session/game_manager.h"
#include "tests/support/game_fixture.h"

namespace {

TEST(ScriptParseTest, CommentsBlankLinesAndTheRestOfTheLine) {
  std::string error;
  auto cmds = app::ParseScript(
      "# a comment\n\nwait 1.5  # trailing\nexpect-text Title Hello # world\n"
      "  expect-log Ready # now\nquit\n",
      &error);
  ASSERT_TRUE(cmds) << error;
  ASSERT_EQ(cmds->size(), 4u);
  EXPECT_EQ((*cmds)[0].name, "wait");
  EXPECT_EQ((*cmds)[0].line, 3);
  EXPECT_EQ((*cmds)[1].rest, "Hello # world");
  EXPECT_EQ((*cmds)[2].rest, "Ready # now");  // indented: still the rest of the line
}

TEST(ScriptParseTest, UnknownCommandsAndWrongArgumentCountsAreRefusedWithTheLine) {
  for (const auto& [text, reason] : std::vector<std::pair<std::string, std::string>>{
           {"wait 1\njump\n", "line 2: unknown command 'jump'"},
           {"click\n", "line 1: click takes 1 argument(s)"},
           {"move 1 0\n", "line 1: move takes 3 argument(s)"},
           {"wait-scene A 1 2\n", "line 1: wait-scene takes 1 to 2 argument(s)"},
           {"sky\n", "line 1: sky takes 1 to 2 argument(s)"},
           {"expect-log   \n", "line 1: expect-log needs an argument"},
           // Each command's own check: a wait on infinity or on nothing would never end.
           {"wait inf\n", "line 1: wait: 'inf' is not a number"},
           {"wait-real nan\n", "line 1: wait-real: 'nan' is not a number"},
           {"wait-scene MainMenu soon\n", "line 1: wait-scene: 'soon' is not a number"},
           {"move 1 x 2\n", "line 1: move: 'x' is not a number"},
           {"key G press\n", "line 1: key: the second word must be down, up or tap"},
           {"press Jump twice\n", "line 1: press: the second word must be down, up or tap"},
           {"wait-frames 1e300\n",
            "line 1: wait-frames: N must be a whole number from 0 to 1000000000"},
           {"wait-frames 2.5\n",
            "line 1: wait-frames: N must be a whole number from 0 to 1000000000"},
           {"sky 25\n", "line 1: sky: the hour runs from 0 to 24"},
           {"sky 6 Snow\n",
            "line 1: sky: 'Snow' is no weather (Clear, Overcast, Rain, Fog, Storm)"},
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

TEST_F(ScriptRunTest, UnderAnAdvertisementsHoldGameTimeWaitsAndRealTimeDoesNot) {
  StartIn("SplashScreen");
  eng->HoldGameTime("test");
  eng->SetTimeScale(1);
  const double game_time = eng->time().time;
  EXPECT_EQ(Run("wait-real 2\nexpect-scene SplashScreen\n"), app::ScriptRunner::Status::Quit);
  EXPECT_EQ(eng->time().time, game_time);
  // A wait on game time gives up after a minute of real time, not after 600 frames.
  std::string failure;
  const double real_time = eng->time().unscaledTime;
  EXPECT_EQ(Run("wait 1\n", &failure), app::ScriptRunner::Status::Failed);
  EXPECT_EQ(failure,
            "line 1: wait: game time has been held for 60 s (an advertisement covers "
            "the game)");
  EXPECT_NEAR(eng->time().unscaledTime - real_time, 60, 0.1);
  eng->ReleaseGameTime("test");
  EXPECT_EQ(Run("wait 1\n"), app::ScriptRunner::Status::Quit);
}

TEST_F(ScriptRunTest, ExpectLogReadsTheLinesWrittenSinceTheScriptWasLoaded) {
  StartIn("SplashScreen");
  engine::log::Info("before the script");
  std::string error;
  auto cmds =
      app::ParseScript("expect-log during the start\nexpect-log before the script\n", &error);
  ASSERT_TRUE(cmds) << error;
  app::ScriptRunner runner(std::move(*cmds));
  // Written after loading but before the first command ran, as the first scene's load is.
  engine::log::Info("during the start");
  app::HeadlessHost host(kDt);
  EXPECT_EQ(runner.BeforeFrame(*eng, host), app::ScriptRunner::Status::Failed);
  EXPECT_EQ(runner.failure(), "line 2: expect-log: no log line contains \"before the script\"");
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
  b.gameObject().SetActive(true);
  b.SetEnabled(false);
  EXPECT_EQ(Run("click Btn\n", &failure), app::ScriptRunner::Status::Failed);
  EXPECT_EQ(failure, "line 1: click: Btn is not active");
  EXPECT_EQ(presses, 1);
}

TEST_F(ScriptRunTest, ANameSharedByDialogsMeansTheActiveObject) {
  StartIn("SplashScreen");
  // Each dialog has its own button for the same operation; only one dialog shows at a time.
  std::string pressed;
  for (const char* dialog : {"PauseMenu", "LevelFailed", "LevelComplete"}) {
    auto& panel = eng->CreateObject(dialog);
    auto& b = eng->CreateObject("MainMenu", &panel).AddComponent<engine::UiButton>();
    b.onClick = [&pressed, dialog] { pressed = dialog; };
    auto& label = eng->CreateObject("Heading", &panel).AddComponent<engine::UiText>();
    label.text = dialog;
    panel.SetActive(std::string(dialog) == "LevelFailed");
  }
  std::string failure;
  EXPECT_EQ(
      Run("expect-active MainMenu\nexpect-text Heading LevelFailed\nclick MainMenu\n", &failure),
      app::ScriptRunner::Status::Quit)
      << failure;
  EXPECT_EQ(pressed, "LevelFailed");
  eng->Find("LevelFailed")->SetActive(false);
  EXPECT_EQ(Run("expect-inactive MainMenu\nclick MainMenu\n", &failure),
            app::ScriptRunner::Status::Failed);
  EXPECT_EQ(failure, "line 2: click: MainMenu is not active");
}

TEST_F(ScriptRunTest, InputCommandsReachTheInputState) {
  StartIn("SplashScreen");
  EXPECT_EQ(Run("key G down\nwait-frames 1\n"), app::ScriptRunner::Status::Quit);
  EXPECT_TRUE(eng->input().GetKey("G"));
  EXPECT_EQ(Run("key G up\nwait-frames 1\n"), app::ScriptRunner::Status::Quit);
  EXPECT_FALSE(eng->input().GetKey("G"));
  // Pointer buttons reach the queries game code makes (the weapon fires on button 0).
  const auto& in = eng->input();
  for (int button : {0, 1, 2}) {
    const std::string name =
        std::vector<std::string>{"MouseLeft", "MouseRight", "MouseMiddle"}[button];
    EXPECT_EQ(Run("key " + name + " down\nwait-frames 1\n"), app::ScriptRunner::Status::Quit);
    EXPECT_TRUE(in.GetMouseButton(button)) << name;
    EXPECT_TRUE(in.GetMouseButtonDown(button)) << name;
    EXPECT_EQ(Run("wait-frames 1\n"), app::ScriptRunner::Status::Quit);
    EXPECT_TRUE(in.GetMouseButton(button)) << name;
    EXPECT_FALSE(in.GetMouseButtonDown(button)) << name;
    EXPECT_EQ(Run("key " + name + " up\nwait-frames 1\n"), app::ScriptRunner::Status::Quit);
    EXPECT_FALSE(in.GetMouseButton(button)) << name;
    EXPECT_TRUE(in.GetMouseButtonUp(button)) << name;
    EXPECT_EQ(Run("key " + name + " tap\nwait-frames 1\n"), app::ScriptRunner::Status::Quit);
    EXPECT_TRUE(in.GetMouseButtonDown(button) && in.GetMouseButton(button)) << name;
    EXPECT_EQ(Run("wait-frames 1\n"), app::ScriptRunner::Status::Quit);
    EXPECT_TRUE(in.GetMouseButtonUp(button) && !in.GetMouseButton(button)) << name;
  }
  std::string failure;
  EXPECT_EQ(Run("screenshot x.png\n", &failure), app::ScriptRunner::Status::Failed);
  EXPECT_NE(failure.find("need a window"), std::string::npos);
}

TEST_F(ScriptRunTest, KeysGoThroughTheBindingsAndPressNamesAnAction) {
  StartIn("SplashScreen");
  const auto& in = eng->input();
  EXPECT_EQ(Run("key W down\nkey Space tap\nwait-frames 1\n"), app::ScriptRunner::Status::Quit);
  EXPECT_EQ(in.move(), engine::Vec2(0, 1));
  EXPECT_TRUE(in.Pressed(engine::actions::kJump));
  EXPECT_EQ(Run("key W up\npress Reload down\nwait-frames 1\n"), app::ScriptRunner::Status::Quit);
  EXPECT_EQ(in.move(), engine::Vec2(0, 0));
  EXPECT_TRUE(in.Pressed(engine::actions::kReload));
  EXPECT_FALSE(in.GetKey("R")) << "an action pressed by name holds no key";
  EXPECT_EQ(Run("press Reload up\nwait-frames 1\n"), app::ScriptRunner::Status::Quit);
  EXPECT_TRUE(in.Released(engine::actions::kReload));
  EXPECT_EQ(Run("press Pause tap\nwait-frames 1\n"), app::ScriptRunner::Status::Quit);
  EXPECT_TRUE(in.Pressed(engine::actions::kPause));

  std::string failure;
  EXPECT_EQ(Run("press Fly tap\n", &failure), app::ScriptRunner::Status::Failed);
  EXPECT_EQ(failure, "line 1: press: no action is named Fly");
}

TEST_F(ScriptRunTest, SkyHoldsTheHourAndSwitchesTheWeatherOfAScenesSky) {
  StartIn("SplashScreen");
  std::string failure;
  EXPECT_EQ(Run("sky 12\n", &failure), app::ScriptRunner::Status::Failed);
  EXPECT_EQ(failure, "line 1: sky: the scene has no sky");
  GameManager::Instance().CurrentLevel = 4;
  StartIn("GamePlay");
  EXPECT_EQ(Run("wait-frames 2\nsky 23 Storm\nwait 2\n"), app::ScriptRunner::Status::Quit);
  EXPECT_FLOAT_EQ(eng->environment().hourOfDay, 23.f) << "held while the day cycle runs";
  EXPECT_EQ(eng->environment().rain, 1.f);
}

TEST_F(ScriptRunTest, ResizeAndRotateGiveTheScreenANewShape) {
  StartIn("SplashScreen");
  eng->screen().width = 1280;
  eng->screen().height = 720;
  EXPECT_EQ(Run("resize 1024 768\nrotate\n"), app::ScriptRunner::Status::Quit);
  EXPECT_EQ(eng->screen().width, 768);
  EXPECT_EQ(eng->screen().height, 1024);
  EXPECT_EQ(eng->screen().orientation, engine::Orientation::Portrait);
  std::string error;
  EXPECT_FALSE(app::ParseScript("resize 100 720\n", &error));
  EXPECT_EQ(error, "line 1: resize: '100' is not a size in pixels (160 .. 16384)");
}

TEST_F(ScriptRunTest, WaitActiveWaitsForTheConsentQuestionOfAFirstStart) {
  eng->settings().DeleteKey("adsdk.consent");
  StartIn("SplashScreen");
  EXPECT_EQ(Run("wait-active ConsentAccept 10\nclick ConsentAccept\nwait-scene MainMenu 10\n"),
            app::ScriptRunner::Status::Quit);
  std::string failure;
  EXPECT_EQ(Run("wait-active NoSuchThing 0.5\n", &failure), app::ScriptRunner::Status::Failed);
  EXPECT_EQ(failure, "line 1: wait-active: NoSuchThing was not shown within 0.5 s");
}

}  // namespace
