#include "session/scenes.h"

#include <gtest/gtest.h>

#include "session/reward_types.h"
#include "tests/session/session_fixture.h"

namespace {

TEST(Scenes, ValuesAndNames) {
  const std::pair<Scenes, const char*> scenes[] = {
      {Scenes::SplashScreen, "SplashScreen"},
      {Scenes::MainMenu, "MainMenu"},
      {Scenes::LevelSelection, "LevelSelection"},
      {Scenes::PlayerSelection, "PlayerSelection"},
      {Scenes::GamePlay, "GamePlay"},
  };
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(static_cast<int>(scenes[i].first), i);
    EXPECT_EQ(ToString(scenes[i].first), scenes[i].second);
  }
  EXPECT_EQ(ToString(static_cast<Scenes>(5)), "");
  EXPECT_EQ(static_cast<int>(RewardTypes::Coins), 0);
  EXPECT_EQ(static_cast<int>(RewardTypes::Other), 1);
  EXPECT_EQ(ToString(RewardTypes::Coins), "Coins");
  EXPECT_EQ(ToString(RewardTypes::Other), "Other");
  EXPECT_EQ(ToString(static_cast<RewardTypes>(2)), "");
}

using LoadSceneTest = SessionTest;

TEST_F(LoadSceneTest, LoadsByNameAtTheEndOfTheFrame) {
  // Registered out of order: the name decides, not the enumerator's value.
  for (const char* name : {"GamePlay", "SplashScreen", "MainMenu"})
    eng_.RegisterScene(name, [](engine::Scene&) {});
  eng_.StartScene("SplashScreen");
  LoadScene(Scenes::GamePlay);
  EXPECT_EQ(eng_.activeScene().name(), "SplashScreen");
  eng_.Step(1.0f / 60);
  EXPECT_EQ(eng_.activeScene().name(), "GamePlay");

  log_.Clear();
  LoadScene(static_cast<Scenes>(9));
  eng_.Step(1.0f / 60);
  EXPECT_EQ(eng_.activeScene().name(), "GamePlay");
  EXPECT_EQ(Lines(), std::vector<std::string>{"[error] No scene for Scenes value 9"});
}

}  // namespace
