// The tutorial's messages: acknowledged one by one, three seconds of game time apart, the last
// one completing an objective.
#include <gtest/gtest.h>

#include "mission/game_tutorial.h"
#include "tests/mission/mission_scene.h"

namespace mission_test {
namespace {

class TutorialTest : public MissionTest {
 protected:
  // The tutorial is the level's first objective; reaching F0_1 is the second.
  void StartTutorial(int messages = 3) {
    MissionSpec desc;
    desc.levels[0].objectives = 2;
    Start(desc);
    engine::Scene& scene = eng->activeScene();
    engine::GameObject& root = scene.CreateObject("GameTutorial");
    engine::GameObject& panel = scene.CreateObject("MsgPanel", &root);
    panel.SetActive(false);
    std::vector<engine::Ref<engine::GameObject>> entries;
    for (int k = 0; k < messages; ++k) {
      engine::GameObject& m = scene.CreateObject("Instruction[" + std::to_string(k) + "]", &root);
      m.SetActive(false);
      entries.emplace_back(m);
    }
    tutorial_ = &root.AddComponentWith<GameTutorial>([&](GameTutorial& t) {
      t.Instruction = entries;
      t.MsgPanel = &panel;
    });
    Frame();  // its start step
  }
  bool Up(int k) const { return Active("Instruction[" + std::to_string(k - 1) + "]"); }
  GameTutorial* tutorial_ = nullptr;
};

TEST_F(TutorialTest, MessagesComeOneByOneAndTheLastCompletesTheObjective) {
  StartTutorial();
  GameManager& session = GameManager::Instance();
  EXPECT_TRUE(Active("MsgPanel"));
  EXPECT_TRUE(Up(1));
  EXPECT_EQ(tutorial_->current(), 1);

  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    tutorial_->ShowInstruction(k);
    EXPECT_FALSE(Up(k));
    EXPECT_FALSE(Active("MsgPanel"));
    RunFor(2.9f);
    EXPECT_EQ(session.Objectives, 2);
    if (k < 3) {
      EXPECT_FALSE(Up(k + 1));
    }
    RunFor(0.2f);
    if (k < 3) {
      EXPECT_TRUE(Up(k + 1));
      EXPECT_TRUE(Active("MsgPanel"));
    }
  }
  // Reported once, 3 s after the third acknowledgement: the next objective is up.
  EXPECT_EQ(session.Objectives, 1);
  EXPECT_EQ(TextOf("InstructionText"), "Objective 2");
  EXPECT_TRUE(Active("F0_1"));
  EXPECT_FALSE(Active("MsgPanel"));
  RunFor(5);
  EXPECT_EQ(session.Objectives, 1);
}

TEST_F(TutorialTest, OnlyTheMessageUpCanBeAcknowledged) {
  StartTutorial();
  tutorial_->ShowInstruction(2);  // message 1 is up
  EXPECT_TRUE(Up(1));
  EXPECT_FALSE(Up(2));

  tutorial_->ShowInstruction(1);
  RunFor(1);
  tutorial_->ShowInstruction(1);  // again, during the pause
  tutorial_->ShowInstruction(2);  // not up yet
  RunFor(2.1f);
  EXPECT_TRUE(Up(2));
  EXPECT_TRUE(tutorial_->messageUp());
  RunFor(10);
  EXPECT_TRUE(Up(2));  // waits for the player, however long
  EXPECT_EQ(GameManager::Instance().Objectives, 2);
}

TEST_F(TutorialTest, ThePauseStandsStillAtTimeScaleZeroAndAcknowledgingResumes) {
  StartTutorial(2);
  eng->SetTimeScale(0);
  tutorial_->ShowInstruction(1);
  EXPECT_EQ(eng->timeScale(), 1.f);
  RunFor(1);
  eng->SetTimeScale(0);
  Frame(600);
  EXPECT_FALSE(Up(2));
  eng->SetTimeScale(1);
  RunFor(2.1f);
  EXPECT_TRUE(Up(2));
}

TEST_F(TutorialTest, ATutorialWithoutMessagesCountsAsDone) {
  StartTutorial(0);
  EXPECT_EQ(GameManager::Instance().Objectives, 1);
}

}  // namespace
}  // namespace mission_test
