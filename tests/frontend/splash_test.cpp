// The splash: normal time and sound first, the save loaded once per process, then the next
// scene after WaitTime seconds of game time.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "frontend/splash_base.h"
#include "game/scene_registry.h"
#include "session/game_manager.h"
#include "session/save_data.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

class SplashTest : public GameFixture {
 protected:
  // The game's scenes, with a splash of this configuration under "SplashScreen".
  template <class Splash>
  void Register(Scenes next, float wait) {
    game::RegisterScenes(*eng);
    eng->RegisterScene("SplashScreen", [next, wait](engine::Scene& s) {
      auto& splash = s.CreateObject("Splash").AddComponent<Splash>();
      splash.NextScene = next;
      splash.WaitTime = wait;
    });
  }
  int Count(const std::string& fragment) const {
    int n = 0;
    for (const auto& l : log.lines()) n += l.text.find(fragment) != std::string::npos;
    return n;
  }
  std::string Scene() const { return eng->activeScene().name(); }
  // The start-up of a splash that waits 1.5 s and goes to the level selection, entered as a
  // paused mission leaves things.
  template <class Splash>
  void ExpectTheStartUpSteps() {
    Register<Splash>(Scenes::LevelSelection, 1.5f);
    eng->SetTimeScale(0);
    eng->audio().SetPaused(true);
    eng->StartScene("SplashScreen");
    EXPECT_FALSE(GameManager::Instance().Initialized);
    Frame();
    EXPECT_EQ(eng->timeScale(), 1.f);
    EXPECT_FALSE(eng->audio().paused());
    EXPECT_TRUE(GameManager::Instance().Initialized);
    ASSERT_TRUE(SaveData::Instance);
    EXPECT_EQ(Count("New Game Creation Successful --> "), 1);
    // 1.5 s (90 frames) of game time from the first frame, then the plain load at the end of
    // the frame in which the wait ends.
    Frame(89);
    EXPECT_EQ(Scene(), "SplashScreen");
    Frame();
    EXPECT_EQ(Scene(), "LevelSelection");
  }
};

TEST_F(SplashTest, RestoresTimeAndSoundLoadsTheSaveAndMovesOnAfterTheWait) {
  ExpectTheStartUpSteps<SplashScreen>();
}

TEST_F(SplashTest, LogoSplashBehavesTheSame) {
  ExpectTheStartUpSteps<LogoSplash>();
}

TEST_F(SplashTest, TheSaveIsReadOncePerProcessWhicheverSceneComesFirst) {
  Register<SplashScreen>(Scenes::MainMenu, 0.5f);
  eng->StartScene("MainMenu");
  Frame();
  EXPECT_EQ(Count("New Game Creation Successful --> "), 1);
  ASSERT_TRUE(SaveData::Instance);
  SaveData::Instance->Level = 4;  // progress made since
  const auto record = SaveData::Instance;
  // A later splash, twice, keeps the record it finds.
  for (int visit = 0; visit < 2; ++visit) {
    eng->LoadScene("SplashScreen");
    Frame(2);
    EXPECT_EQ(Scene(), "SplashScreen");
    EXPECT_TRUE(RunUntilScene("MainMenu", 60));
  }
  EXPECT_EQ(SaveData::Instance, record);
  EXPECT_EQ(SaveData::Instance->Level, 4);
  EXPECT_EQ(Count("Game Load Successful --> "), 0);
  EXPECT_EQ(Count("New Game Creation Successful --> "), 1);
}

}  // namespace
