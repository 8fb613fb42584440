// The countdown of timed levels, through the frame loop at a fixed frame time.
#include <gtest/gtest.h>

#include "tests/mission/mission_scene.h"

namespace mission_test {
namespace {

class CountdownTest : public MissionTest {
 protected:
  void StartTimed(int minutes, int seconds, int objectives = 1) {
    MissionSpec desc;
    desc.levels[0].timed = true;
    desc.levels[0].minutes = minutes;
    desc.levels[0].seconds = seconds;
    desc.levels[0].objectives = objectives;
    Start(desc);
  }
  engine::Color TimerColor() const {
    return Obj("Timer_txt")->GetComponent<engine::UiText>()->color;
  }
};

TEST_F(CountdownTest, TwoMinutesShowOneFiftyNineFromTheStart) {
  StartTimed(2, 0);
  GameController& gc = Controller();
  EXPECT_TRUE(gc.isTimerEnabled);
  EXPECT_TRUE(Active("Timer"));
  EXPECT_EQ(TextOf("Timer_txt"), "01:59");
  EXPECT_EQ(gc.time, "01:59");
  EXPECT_EQ(gc.minutes, 1);
  EXPECT_EQ(gc.seconds, 59);
  RunFor(0.9f);
  EXPECT_EQ(TextOf("Timer_txt"), "01:59");
  RunFor(0.2f);
  EXPECT_EQ(TextOf("Timer_txt"), "01:58");
  RunFor(58.f);
  EXPECT_EQ(TextOf("Timer_txt"), "01:00");
  EXPECT_EQ(TimerColor(), engine::Color::White());
  EXPECT_FALSE(Active("CountDown"));
}

TEST_F(CountdownTest, TenSecondsRunRedAndAreLostOnTheStepThatShowsZero) {
  StartTimed(0, 10);
  EXPECT_EQ(TextOf("Timer_txt"), "00:09");
  EXPECT_EQ(TimerColor(), engine::Color::Red());
  EXPECT_TRUE(Active("CountDown"));

  RunFor(8.5f);
  EXPECT_EQ(TextOf("Timer_txt"), "00:01");
  EXPECT_FALSE(GameManager::Instance().IsLoose());
  EXPECT_FALSE(Active("LevelFailed"));

  RunFor(1.f);
  EXPECT_EQ(TextOf("Timer_txt"), "00:00");
  EXPECT_TRUE(GameManager::Instance().IsLoose());
  EXPECT_FALSE(Active("CountDown"));
  EXPECT_EQ(Controller().LevelTime, 0.f);
  Frame(2);
  EXPECT_TRUE(Active("LevelFailed"));
  EXPECT_FALSE(Active("LevelComplete"));
  EXPECT_EQ(eng->audio().PlayCount("fail"), 1);

  // The countdown is over: nothing changes any more, and no second loss is reported.
  log.Clear();
  RunFor(1.5f);
  EXPECT_EQ(TextOf("Timer_txt"), "00:00");
  EXPECT_EQ(Controller().LevelTime, 0.f);
  EXPECT_FALSE(log.Contains("Game loose being called multiple times !"));
  Frame(60);  // the result's 2 s are up: the game freezes
  EXPECT_EQ(eng->timeScale(), 0.f);
}

TEST_F(CountdownTest, TheCountdownStandsStillWhilePausedOrAfterTheWin) {
  StartTimed(1, 30);
  GameController& gc = Controller();
  RunFor(2.5f);
  EXPECT_EQ(TextOf("Timer_txt"), "01:27");
  gc.PauseGame();
  Frame(600);
  EXPECT_EQ(TextOf("Timer_txt"), "01:27");
  EXPECT_FALSE(gc.TimerPaused);  // pausing stops game time, not the timer flag
  gc.ResumeGame();
  RunFor(1.f);
  EXPECT_EQ(TextOf("Timer_txt"), "01:26");

  GameManager::Instance().TaskComplete();
  EXPECT_TRUE(gc.TimerPaused);
  const float left = gc.LevelTime;
  RunFor(5.f);
  EXPECT_EQ(gc.LevelTime, left);
  EXPECT_EQ(TextOf("Timer_txt"), "01:26");
}

TEST_F(CountdownTest, AWinInTheLastSecondsSwitchesTheCountdownSoundOff) {
  StartTimed(0, 12);
  RunFor(0.5f);
  EXPECT_TRUE(Active("CountDown"));
  GameManager::Instance().TaskComplete();
  EXPECT_FALSE(Active("CountDown"));
  EXPECT_FALSE(GameManager::Instance().IsLoose());
}

TEST_F(CountdownTest, AZeroTimeLimitIsLostAtOnceAndNeverGoesNegative) {
  StartTimed(0, 0);
  EXPECT_TRUE(GameManager::Instance().IsLoose());
  EXPECT_EQ(TextOf("Timer_txt"), "00:00");
  EXPECT_EQ(Controller().LevelTime, 0.f);
}

TEST_F(CountdownTest, UntimedLevelsHideTheTimerAndKeepTheirFullTime) {
  MissionSpec desc;
  desc.levels[0].minutes = 1;
  desc.levels[0].seconds = 40;
  Start(desc);
  EXPECT_FALSE(Controller().isTimerEnabled);
  EXPECT_FALSE(Active("Timer"));
  RunFor(3);
  EXPECT_EQ(Controller().LevelTime, 100.f);
}

}  // namespace
}  // namespace mission_test
