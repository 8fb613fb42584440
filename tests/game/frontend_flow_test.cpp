#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/autoplay/front_end_bot.h"
#include "game/frontend/characters.h"
#include "session/game_manager.h"
#include "session/save_data.h"
#include "session/save_load.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

class FrontEndFlowTest : public GameFixture {
 protected:
  // Lets the bot drive frames until `done`; false after `max_frames`.
  template <class Done>
  bool Drive(Done done, int max_frames = 3000) {
    for (int i = 0; i < max_frames; ++i) {
      if (done()) return true;
      bot.BeforeFrame(*eng);
      Frame();
      if (eng->activeScene().name() != seen.back()) seen.push_back(eng->activeScene().name());
    }
    return done();
  }
  bool In(const std::string& scene) { return eng->activeScene().name() == scene; }

  // A save file from an earlier run, as the next process finds it.
  void SaveFromEarlierRun(int level) {
    SaveData::Instance = std::make_shared<SaveData>(level, 0, false);
    SaveLoad::SaveProgress();
    SaveData::ResetForTests();
  }

  game::FrontEndBot bot;
  std::vector<std::string> seen{"SplashScreen"};
};

TEST_F(FrontEndFlowTest, FirstRunPlaysTheFirstCharacterOnLevelOne) {
  StartIn("SplashScreen");
  ASSERT_TRUE(Drive([&] { return In("GamePlay"); }));
  EXPECT_EQ(seen, (std::vector<std::string>{"SplashScreen", "MainMenu", "PlayerSelection",
                                            "LevelSelection", "GamePlay"}));
  EXPECT_EQ(GameManager::Instance().CurrentPlayer, 1);  // the second character is too dear
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 1);
  EXPECT_EQ(GameManager::Instance().SessionStatus, 1);
  EXPECT_FALSE(bot.backInMenu());
}

TEST_F(FrontEndFlowTest, NextRunBuysTheSecondCharacterAndOffersLevelTwo) {
  const int price = game::ReadCharacters()[1].price;
  SaveFromEarlierRun(2);
  SetSetting("Coins", price + 40);
  StartIn("SplashScreen");
  ASSERT_TRUE(Drive([&] { return In("GamePlay"); }));
  EXPECT_EQ(Setting("Coins"), 40);
  EXPECT_EQ(Setting("current_unlock1"), 1);
  EXPECT_EQ(GameManager::Instance().CurrentPlayer, 2);
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 2);
}

TEST_F(FrontEndFlowTest, AfterTheMissionTheBotReturnsToTheMenu) {
  StartIn("SplashScreen");
  ASSERT_TRUE(Drive([&] { return In("GamePlay"); }));
  // Stands in for the result dialog of a won level: its button back to the menu.
  auto& dialog = eng->activeScene().CreateObject("LevelComplete");
  auto& back =
      eng->activeScene().CreateObject("MainMenu", &dialog).AddComponent<engine::UiButton>();
  back.onClick = [this] { eng->LoadScene("MainMenu"); };
  bot.MissionFinished();
  ASSERT_TRUE(Drive([&] { return bot.backInMenu(); }));
  EXPECT_TRUE(In("MainMenu"));
}

}  // namespace
