// The scripts' survivor commands: hurt and expect-value, parsed by the runner and run against
// the survivor in a real level.
#include <gtest/gtest.h>

#include "app/host/headless_host.h"
#include "app/options.h"
#include "app/script.h"
#include "session/game_manager.h"
#include "tests/support/game_fixture.h"

namespace {

using Status = app::ScriptRunner::Status;

class SurvivorCommandsTest : public testing_support::GameFixture {
 protected:
  void Play(int character) {
    GameManager::Instance().CurrentLevel = 3;
    GameManager::Instance().CurrentPlayer = character;
    GameManager::Instance().SessionStatus = 1;
    StartIn("GamePlay");
    Frame(3);
  }
  Status Run(const std::string& text, std::string* failure = nullptr) {
    std::string error;
    auto cmds = app::ParseScript(text, &error);
    EXPECT_TRUE(cmds) << error;
    if (!cmds) return Status::Failed;
    app::ScriptRunner runner(std::move(*cmds));
    app::HeadlessHost host(kDt);
    for (int i = 0; i < 5000; ++i) {
      const Status s = runner.BeforeFrame(*eng, host);
      if (s != Status::Running) {
        if (failure) *failure = runner.failure();
        return s;
      }
      eng->Step(kDt);
    }
    return Status::Running;
  }
};

TEST(SurvivorCommandsParseTest, TheCommandsAreKnownWithTheirArgumentsAndInTheHelp) {
  std::string error;
  EXPECT_TRUE(
      app::ParseScript("hurt 10\nhurt 10 1 2 3\nexpect-value Health 100\n"
                       "expect-value LastSleepPosition 1 0 2\n",
                       &error))
      << error;
  EXPECT_FALSE(app::ParseScript("hurt\n", &error));
  EXPECT_EQ(error, "line 1: hurt takes 1 to 4 argument(s)");
  EXPECT_FALSE(app::ParseScript("expect-value Health\n", &error));
  EXPECT_EQ(error, "line 1: expect-value takes 2 to 4 argument(s)");
  // A malformed line is refused before the run starts.
  EXPECT_FALSE(app::ParseScript("hurt 1 2\n", &error));
  EXPECT_EQ(error, "line 1: hurt: takes AMOUNT, or AMOUNT X Y Z");
  EXPECT_FALSE(app::ParseScript("hurt ten\n", &error));
  EXPECT_EQ(error, "line 1: hurt: 'ten' is not a number");
  const std::string help = app::HelpText();
  EXPECT_NE(help.find("hurt AMOUNT [X Y Z]"), std::string::npos);
  EXPECT_NE(help.find("expect-value MEMBER VALUE"), std::string::npos);
}

TEST_F(SurvivorCommandsTest, HurtGoesThroughTheHealthChangeAndValuesAreReadByName) {
  Play(3);
  std::string failure;
  EXPECT_EQ(Run("expect-value Health 100\nhurt 25 3 1 4\nexpect-value Health 75\n"
                "expect-value Health 75.005\nexpect-value IsGrounded true\n"
                "expect-value LastSleepPosition 0 0 0\nexpect-value EquippedItem none\n",
                &failure),
            Status::Quit)
      << failure;
  const struct {
    const char* script;
    const char* says;
  } failures[] = {
      {"expect-value Health 74.9\n", "line 1: expect-value: Health is 75"},
      {"expect-value Wealth 1\n", "line 1: expect-value: the player hub has no member Wealth"},
      {"expect-value Velocity 0\n", "line 1: expect-value: Velocity holds 3 number(s), not 1"},
      {"expect-value EquippedItem set\n", "line 1: expect-value: EquippedItem is none"},
      {"hurt -5\n", "line 1: hurt: AMOUNT is the damage and must be above 0"},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(f.script);
    EXPECT_EQ(Run(f.script, &failure), Status::Failed);
    EXPECT_EQ(failure.substr(0, std::string(f.says).size()), f.says) << failure;
  }
  // A dead survivor refuses further damage, and the script says so.
  EXPECT_EQ(Run("hurt 100\nexpect-value Health 0\nhurt 5\n", &failure), Status::Failed);
  EXPECT_EQ(failure,
            "line 3: hurt: the player's health change refused the damage (is the player dead?)");
}

TEST_F(SurvivorCommandsTest, WithoutASurvivorInPlayTheCommandsFail) {
  Play(1);  // a hunter
  std::string failure;
  EXPECT_EQ(Run("hurt 10\n", &failure), Status::Failed);
  EXPECT_EQ(failure,
            "line 1: hurt: there is no player hub in play (is the survivor the character?)");
  EXPECT_EQ(Run("expect-value Health 100\n", &failure), Status::Failed);
}

}  // namespace
