// Objectives in order, the level check, rewards, the end-of-level routine and the HUD's
// buttons, on a hand-built scene driven through the frame loop.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "tests/mission/mission_scene.h"

namespace mission_test {
namespace {

using engine::LogLevel;

class OutcomeTest : public MissionTest {};

TEST_F(OutcomeTest, FinishPointsCompleteTheirObjectivesInOrder) {
  MissionSpec desc;
  desc.levels[0].objectives = 3;
  desc.levels[0].instructions = {"Reach the ford", "Cross the river", "Find the ferry"};
  Start(desc);
  GameController& gc = Controller();
  GameManager& session = GameManager::Instance();

  WalkInto("F0_1");  // switched off: not the current objective
  EXPECT_EQ(session.Objectives, 3);

  WalkInto("F0_0");
  EXPECT_EQ(session.Objectives, 2);
  EXPECT_EQ(gc.ObjectivesLeft, 2);
  EXPECT_FALSE(Active("F0_0"));
  EXPECT_TRUE(Active("F0_1"));
  EXPECT_EQ(TextOf("InstructionText"), "Cross the river");
  EXPECT_EQ(gc.FinishCount, 2);

  // Only the controlled character counts.
  engine::GameObject& stranger = eng->activeScene().CreateObject("Stranger");
  stranger.AddComponent<engine::CharacterController>();
  stranger.transform().SetPosition(PositionOf("F0_1"));
  Frame(2);
  EXPECT_EQ(session.Objectives, 2);
  EXPECT_EQ(Obj("F0_1")->GetComponent<FinishPoint>()->reports(), 0);

  WalkInto("F0_1");
  WalkInto("F0_2");
  EXPECT_EQ(session.Objectives, 0);
  for (const char* fp : {"F0_0", "F0_1", "F0_2"}) EXPECT_FALSE(Active(fp)) << fp;
  EXPECT_EQ(TextOf("InstructionText"), "Find the ferry");  // the last text stays
  Frame();
  EXPECT_TRUE(Active("LevelComplete"));
  EXPECT_EQ(eng->audio().PlayCount("win"), 1);
  EXPECT_FALSE(Active("BGMusicLoops[0]"));
}

TEST_F(OutcomeTest, ObjectivesWithoutFinishPointsOnlyShowTheirInstructions) {
  MissionSpec desc;
  desc.levels[0].objectives = 2;
  desc.levels[0].finishPoints = false;
  Start(desc);
  EXPECT_EQ(TextOf("InstructionText"), "Objective 1");
  GameManager::Instance().TaskComplete();
  EXPECT_EQ(TextOf("InstructionText"), "Objective 2");
  EXPECT_EQ(Controller().FinishCount, 2);
  GameManager::Instance().TaskComplete();
  Frame();
  EXPECT_TRUE(Active("LevelComplete"));
}

TEST_F(OutcomeTest, AReportAfterTheWinRunsTheWinAgainAndALossThenShowsTheFailedDialog) {
  // Nothing guards the level check once the result is decided: each later report is judged
  // by the objective count again.
  MissionSpec desc;
  desc.levels[0].reward = true;
  desc.levels[0].brackets = {Bracket(1, 100, 30)};
  desc.winDelay = 1;
  Start(desc);
  GameManager::Instance().TaskComplete();
  GameManager::Instance().TaskComplete();
  EXPECT_EQ(GameManager::Instance().Objectives, 0);
  EXPECT_EQ(log.Count("Reward # 0-> 30 Coins"), 2);
  EXPECT_EQ(eng->audio().PlayCount("win"), 2);

  GameManager::Instance().GameLoose(0);
  EXPECT_EQ(log.Count("Reward # 0-> 30 Coins"), 3);
  EXPECT_EQ(eng->audio().PlayCount("fail"), 0);
  RunFor(1.1f);
  EXPECT_TRUE(Active("LevelComplete"));  // from the routines started by the win
  EXPECT_TRUE(Active("LevelFailed"));    // from the one started after the loss
}

TEST_F(OutcomeTest, TwentySecondsLeftOfAHundredPayTheLowestBracket) {
  MissionSpec desc;
  LevelSpec& level = desc.levels[0];
  level.timed = true;
  level.minutes = 1;
  level.seconds = 40;
  level.reward = true;
  level.brackets = {Bracket(1, 33, 50), Bracket(34, 66, 100), Bracket(67, 100, 150)};
  Start(desc);
  RunFor(79.5f);
  ASSERT_EQ(TextOf("Timer_txt"), "00:20");
  GameManager::Instance().TaskComplete();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Reward # 0-> 50 Coins"));
  EXPECT_FLOAT_EQ(Controller().TimePerct, 20.f);
  EXPECT_EQ(Controller().Rewardamount, 50);
  EXPECT_EQ(Controller().reward, 50);
}

TEST_F(OutcomeTest, RewardBrackets) {
  struct Case {
    const char* name;
    int limit;  // seconds
    float left;
    std::vector<Reward_Data> brackets;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"no bracket matches: the amount stays 0",
       100,
       30,
       {Bracket(50, 100, 80)},
       "Reward # 0-> 0 Coins"},
      {"overlapping: the later bracket wins",
       100,
       30,
       {Bracket(1, 100, 10), Bracket(20, 40, 20)},
       "Reward # 0-> 20 Coins"},
      {"overlapping the other way round",
       100,
       30,
       {Bracket(20, 40, 20), Bracket(1, 100, 10)},
       "Reward # 0-> 10 Coins"},
      {"untimed levels keep all their time",
       100,
       100,
       {Bracket(1, 99, 5), Bracket(100, 100, 9)},
       "Reward # 0-> 9 Coins"},
      {"33.9 % counts as 33",
       1000,
       339,
       {Bracket(1, 33, 1), Bracket(34, 100, 2)},
       "Reward # 0-> 1 Coins"},
      {"other rewards", 100, 50, {Bracket(1, 100, 7, RewardTypes::Other)}, "Reward # 0-> 7 Other"},
      {"no time limit at all",
       0,
       0,
       {Bracket(1, 99, 5), Bracket(100, 100, 9)},
       "Reward # 0-> 9 Coins"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::ResetForTests();
    log.Clear();
    MissionSpec desc;
    desc.levels[0].minutes = c.limit / 60;
    desc.levels[0].seconds = c.limit % 60;
    desc.levels[0].reward = true;
    desc.levels[0].brackets = c.brackets;
    Start(desc);
    Controller().LevelTime = c.left;
    GameManager::Instance().TaskComplete();
    EXPECT_TRUE(log.Contains(LogLevel::Info, c.line)) << ::testing::PrintToString(log.Texts());
    EXPECT_EQ(log.Count(c.line), 1);
  }
}

TEST_F(OutcomeTest, RewardsOfALevelWithFewerBracketsThanItsNumberAreStillLogged) {
  // Level 3 with a single bracket: the rewards are read from its first bracket.
  GameManager::Instance().CurrentLevel = 3;
  MissionSpec desc;
  desc.levels.resize(3);
  Reward_Data bracket = Bracket(1, 100, 40);
  bracket.RewardInfo.push_back({RewardTypes::Other, 2});
  desc.levels[2].reward = true;
  desc.levels[2].brackets = {bracket};
  Start(desc);
  GameManager::Instance().TaskComplete();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Reward # 0-> 40 Coins"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Reward # 1-> 2 Other"));
  EXPECT_FALSE(log.Contains("No rewards have been defined"));
}

TEST_F(OutcomeTest, ALevelWithoutRewardEntriesReportsItAndIsStillWon) {
  for (bool empty_bracket : {false, true}) {
    SCOPED_TRACE(empty_bracket ? "a bracket without entries" : "no brackets");
    GameManager::ResetForTests();
    log.Clear();
    MissionSpec desc;
    desc.levels[0].reward = true;
    if (empty_bracket) desc.levels[0].brackets = {Reward_Data{1, 100, {}}};
    Start(desc);
    GameManager::Instance().TaskComplete();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No rewards have been defined in the inspector !"));
    Frame();
    EXPECT_TRUE(Active("LevelComplete"));
  }
}

TEST_F(OutcomeTest, WinningTheHighestUnlockedLevelSavesBeforeTheDialog) {
  Unlocked(1);
  MissionSpec desc;
  desc.levels.resize(2);
  desc.winDelay = 3;
  Start(desc);
  GameManager::Instance().TaskComplete();
  EXPECT_EQ(SaveData::Instance->Level, 2);
  EXPECT_NE(SaveFile().find("\"Level\": 2"), std::string::npos) << SaveFile();
  EXPECT_FALSE(Active("LevelComplete"));
  RunFor(2.9f);
  EXPECT_FALSE(Active("LevelComplete"));
  RunFor(0.2f);
  EXPECT_TRUE(Active("LevelComplete"));
  EXPECT_FALSE(Active("FinalComplete"));
  EXPECT_EQ(eng->timeScale(), 1.f);
  RunFor(1.5f);
  EXPECT_EQ(eng->timeScale(), 1.f);
  Frame(60);
  EXPECT_EQ(eng->timeScale(), 0.f);  // frozen 2 s after the dialog, for the interstitial
  EXPECT_TRUE(log.Contains("ShowInterstitial"));  // no ad controller here: logged, game goes on
}

TEST_F(OutcomeTest, WinningAnEarlierLevelWritesNothing) {
  Unlocked(3);
  Start(MissionSpec{});
  GameManager::Instance().TaskComplete();
  Frame(3);
  EXPECT_TRUE(Active("LevelComplete"));
  EXPECT_EQ(SaveData::Instance->Level, 3);
  EXPECT_FALSE(std::filesystem::exists(data_dir / "SavedGame.json"));
}

TEST_F(OutcomeTest, TheLastLevelShowsTheFinalDialogAndHasNoNextLevel) {
  Unlocked(2);
  GameManager::Instance().CurrentLevel = 2;
  MissionSpec desc;
  desc.levels.resize(2);
  desc.playable = 2;
  Start(desc);
  GameManager::Instance().TaskComplete();
  Frame(2);
  EXPECT_TRUE(Active("FinalComplete"));
  EXPECT_FALSE(Active("LevelComplete"));
  // Winning the last level still unlocks one beyond it.
  EXPECT_EQ(SaveData::Instance->Level, 3);

  Controller().NextLevel();
  Frame(2);
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 2);
  EXPECT_FALSE(Active("LoadingScreen"));
  EXPECT_EQ(eng->activeScene().name(), kScene);
}

TEST_F(OutcomeTest, NextLevelRaisesTheLevelAndLoadsTheNextScene) {
  MissionSpec desc;
  desc.levels.resize(2);
  Start(desc);
  GameManager::Instance().TaskComplete();
  Frame(2);
  ASSERT_TRUE(Active("LevelComplete"));
  Controller().NextLevel();
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 2);
  EXPECT_TRUE(Active("LoadingScreen"));
  Frame();
  EXPECT_EQ(eng->activeScene().name(), "GamePlay");
}

TEST_F(OutcomeTest, PausingDuringTheWinDelayPostponesTheDialog) {
  MissionSpec desc;
  desc.winDelay = 2;
  Start(desc);
  GameManager::Instance().TaskComplete();
  RunFor(1);
  Controller().PauseGame();
  EXPECT_EQ(eng->timeScale(), 0.f);
  EXPECT_TRUE(eng->audio().paused());
  Frame(600);
  EXPECT_FALSE(Active("LevelComplete"));
  Controller().ResumeGame();
  EXPECT_FALSE(eng->audio().paused());
  RunFor(0.9f);
  EXPECT_FALSE(Active("LevelComplete"));
  RunFor(0.2f);
  EXPECT_TRUE(Active("LevelComplete"));
}

TEST_F(OutcomeTest, ALossWithoutObjectivesSoundsLikeAWinButShowsTheFailedDialog) {
  Unlocked(1);
  MissionSpec desc;
  desc.levels[0].objectives = 0;
  desc.levels[0].reward = true;
  desc.levels[0].brackets = {Bracket(1, 100, 25)};
  desc.looseDelay = 1;
  Start(desc);
  GameManager::Instance().GameLoose(0);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "No Objectives have been defined in the inspector !"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Reward # 0-> 25 Coins"));
  EXPECT_EQ(eng->audio().PlayCount("win"), 1);
  EXPECT_EQ(eng->audio().PlayCount("fail"), 0);
  RunFor(1.1f);
  EXPECT_TRUE(Active("LevelFailed"));
  EXPECT_FALSE(Active("LevelComplete"));
  EXPECT_EQ(SaveData::Instance->Level, 1);
  EXPECT_FALSE(std::filesystem::exists(data_dir / "SavedGame.json"));
}

TEST_F(OutcomeTest, ALossShowsItsReason) {
  MissionSpec desc;
  desc.reasonBased = true;
  desc.states = {GameOver{"skull", "Eaten by cannibals"}};
  desc.looseDelay = 0.5f;
  Start(desc);
  GameManager::Instance().GameLoose(0);
  EXPECT_EQ(eng->audio().PlayCount("fail"), 1);
  EXPECT_FALSE(Active("BGMusicLoops[0]"));
  EXPECT_FALSE(Active("LevelFailed"));
  RunFor(0.6f);
  EXPECT_TRUE(Active("LevelFailed"));
  EXPECT_TRUE(Active("ReasonObject"));
  EXPECT_EQ(TextOf("GameOverText"), "Eaten by cannibals");
  EXPECT_EQ(Obj("GameOverLogo")->GetComponent<engine::UiImage>()->sprite, "skull");

  GameManager::ResetForTests();
  Start(desc);
  Controller().ReasonBased = true;
  Controller().SetGameOverReason(3);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Game over reason for index 3 does not exist !"));
}

TEST_F(OutcomeTest, HudButtonsPauseRetryAndLeave) {
  Start(MissionSpec{});
  engine::Ref<GameController> first(Controller());
  first->PauseGame();
  EXPECT_EQ(eng->timeScale(), 0.f);
  first->RetryLevel();
  EXPECT_TRUE(Active("LoadingScreen"));
  Frame();
  // The same scene again, by its index: a fresh controller, the level started over.
  EXPECT_EQ(eng->activeScene().name(), kScene);
  Frame();
  EXPECT_EQ(first.get(), nullptr);
  EXPECT_EQ(Controller().FinishCount, 1);
  EXPECT_EQ(eng->timeScale(), 1.f);
  EXPECT_FALSE(Active("LoadingScreen"));

  Controller().MainMenu();
  EXPECT_TRUE(Active("LoadingScreen"));
  Frame();
  EXPECT_EQ(eng->activeScene().name(), "MainMenu");
}

}  // namespace
}  // namespace mission_test
