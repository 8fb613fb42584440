// What a run keeps, across kills and in bad places: the real game on a real data folder, one
// engine a "process", stopped without any shutdown where a kill would stop it.
#include "app/persistence.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/notices.h"
#include "engine/process_state.h"
#include "engine/ui.h"
#include "game/scene_registry.h"
#include "platform/buffered_settings_store.h"
#include "platform/settings_keys.h"
#include "session/game_manager.h"
#include "session/save_data.h"
#include "session/save_load.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::settings;

class PersistenceTest : public testing::Test {
 protected:
  ~PersistenceTest() override {
    persistence = {};
    eng.reset();
    engine::ResetProcessState();
  }
  // A new process on the data folder, started in `scene` (a level for "GamePlay").
  void Launch(const std::string& scene, int level = 1) {
    persistence = {};
    eng.reset();  // the last one is gone without a word, as after a kill
    engine::ResetProcessState();
    log.Clear();
    eng = std::make_unique<engine::Engine>();
    persistence = app::SetUpPersistence(*eng, dir.path());
    // A player who answered the advertising consent question on the first run: the question
    // holds the game's time, and these runs are about what a win keeps.
    if (kAdsConsent.Get(eng->settings()) != 4) kAdsConsent.Set(eng->settings(), 4);
    game::RegisterScenes(*eng);
    GameManager::Instance().CurrentLevel = level;
    eng->StartScene(scene);
    Frame();
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) eng->Step(1.f / 60);
  }
  void Seconds(float s) { Frame(static_cast<int>(s * 60) + 1); }
  // Reports every objective of the running level done.
  void WinTheLevel() {
    while (GameManager::Instance().Objectives > 0) GameManager::Instance().TaskComplete();
    Frame();
  }
  bool Active(const std::string& name) {
    engine::GameObject* o = eng->FindIncludingInactive(name);
    return o && o->activeInHierarchy();
  }
  int Coins() { return kCoins.Get(eng->settings()); }
  std::string Notice() { return eng->notices().Current(); }

  ew_test::TempDir dir;
  std::unique_ptr<engine::Engine> eng;
  app::Persistence persistence;
  engine::LogCapture log;
};

TEST_F(PersistenceTest, AWinKilledBeforeItsDialogBringsItsBonusOnceAtTheNextStart) {
  Launch("GamePlay", 1);
  WinTheLevel();
  EXPECT_EQ(SaveData::Instance->Level, 2);  // saved at once
  EXPECT_EQ(Coins(), 0);                    // the dialog pays, and it is not up yet
  EXPECT_FALSE(Active("LevelComplete"));

  Launch("MainMenu");  // killed during the win delay
  EXPECT_EQ(SaveData::Instance->Level, 2);
  EXPECT_EQ(Coins(), 500);
  EXPECT_TRUE(log.Contains("Win bonus of 500 coins paid"));
  Launch("MainMenu");
  EXPECT_EQ(Coins(), 500);  // exactly once

  // A win that shows its dialog pays there, and nothing is left for the next start.
  Launch("GamePlay", 2);
  WinTheLevel();
  Seconds(2);
  EXPECT_TRUE(Active("LevelComplete"));
  EXPECT_EQ(Coins(), 1000);
  Launch("MainMenu");
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(SaveData::Instance->Level, 3);
}

TEST_F(PersistenceTest, AWinTheSaveFileNeverGotTakesItsBonusWithIt) {
  Launch("GamePlay", 1);
  // Something in the save file's place that no write can replace.
  fs::remove(dir / "SavedGame.json");
  fs::create_directory(dir / "SavedGame.json");
  ew_test::WriteFile(dir / "SavedGame.json/keep", "mine");
  WinTheLevel();
  EXPECT_EQ(Notice(), SaveLoad::NotSavedNotice);  // told at once, not a silent win
  Launch("MainMenu");
  EXPECT_EQ(SaveData::Instance->Level, 1);
  EXPECT_EQ(Coins(), 0);  // no bonus without its win
  EXPECT_EQ(ew_test::ReadFile(dir / "SavedGame.json.bad/keep"), "mine");  // nothing lost
  EXPECT_TRUE(log.Contains("it is a folder, not a file"));
}

TEST_F(PersistenceTest, LeavingTheLevelBeforeTheDialogGivesItsBonusUp) {
  Launch("GamePlay", 1);
  WinTheLevel();
  engine::GameObject* button = eng->FindIncludingInactive("MainMenu");  // the pause menu's
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->GetComponent<engine::UiButton>(), nullptr);
  button->GetComponent<engine::UiButton>()->onClick();
  Frame(2);
  Launch("MainMenu");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(SaveData::Instance->Level, 2);
}

TEST_F(PersistenceTest, ALockHeldByAnotherProgramHoldsTheWritesTellsOnceAndLandsThem) {
  Launch("MainMenu");
  sqlite3* other = nullptr;
  sqlite3_open((dir / "settings.sqlite3").c_str(), &other);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
  kCoins.Set(eng->settings(), 300);
  kMuted.Toggle(eng->settings());
  EXPECT_EQ(Coins(), 300);  // the game goes on with it
  EXPECT_EQ(persistence.settings->held(), 2u);
  Seconds(1);
  EXPECT_EQ(Notice(), "");  // a short lock is waited out quietly
  Seconds(2);
  EXPECT_EQ(Notice(), app::kSettingsNotSavedNotice);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, app::kSettingsNotSavedNotice));
  Seconds(3);
  EXPECT_EQ(log.Count(app::kSettingsNotSavedNotice), 1);  // once
  sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  Frame();
  EXPECT_EQ(persistence.settings->held(), 0u);
  Launch("MainMenu");
  EXPECT_EQ(Coins(), 300);
  EXPECT_TRUE(kMuted.Get(eng->settings()));
}

TEST_F(PersistenceTest, BadPlacesGetAClearLineAndTheRunGoesOn) {
  // A damaged settings file: set aside, rebuilt, said once.
  ew_test::WriteFile(dir / "settings.sqlite3", "not a database");
  Launch("MainMenu");
  EXPECT_EQ(Notice(), app::kSettingsRebuiltNotice);
  EXPECT_EQ(ew_test::ReadFile(dir / "settings.sqlite3.bad"), "not a database");
  kCoins.Set(eng->settings(), 40);
  Launch("MainMenu");
  EXPECT_EQ(Notice(), "");
  EXPECT_EQ(Coins(), 40);

  // Temporaries of killed writes are gone at start.
  ew_test::WriteFile(dir / ".SavedGame.json.x1Y2z3", "torn");
  Launch("MainMenu");
  EXPECT_FALSE(fs::exists(dir / ".SavedGame.json.x1Y2z3"));

  // A save file that is a link: not followed, kept aside, a fresh game.
  ew_test::TempDir outside;
  ew_test::WriteFile(outside / "theirs.json", "{}");
  fs::remove(dir / "SavedGame.json");
  fs::create_symlink(outside / "theirs.json", dir / "SavedGame.json");
  Launch("MainMenu");
  EXPECT_TRUE(log.Contains("it is a link, which is not followed"));
  EXPECT_TRUE(fs::is_symlink(dir / "SavedGame.json.bad"));
  EXPECT_EQ(ew_test::ReadFile(outside / "theirs.json"), "{}");

  // A data folder that is a file: nothing is kept, the player is told, the game plays.
  ew_test::WriteFile(dir / "file", "x");
  eng.reset();
  engine::ResetProcessState();
  eng = std::make_unique<engine::Engine>();
  persistence = app::SetUpPersistence(*eng, dir / "file");
  EXPECT_FALSE(persistence.folderKept);
  game::RegisterScenes(*eng);
  eng->StartScene("MainMenu");
  Frame(10);
  EXPECT_EQ(Notice(), app::kNothingKeptNotice);
  EXPECT_EQ(eng->activeScene().name(), "MainMenu");
  EXPECT_EQ(ew_test::ReadFile(dir / "file"), "x");
}

TEST_F(PersistenceTest, AReadOnlyFolderShowsWhatItHoldsAndSaysWhatCannotBeKept) {
  Launch("GamePlay", 1);
  WinTheLevel();
  Seconds(2);
  kCoins.Set(eng->settings(), 900);
  persistence = {};
  eng.reset();
  const std::string save = ew_test::ReadFile(dir / "SavedGame.json");
  {
    ew_test::ReadOnly frozen(dir.path()), frozen_settings(dir / "settings.sqlite3");
    if (!frozen.ok() || !frozen_settings.ok())
      GTEST_SKIP() << "this file system cannot make a folder read-only";
    Launch("MainMenu");
    EXPECT_EQ(Coins(), 900);
    EXPECT_EQ(SaveData::Instance->Level, 2);
    EXPECT_EQ(Notice(), app::kSettingsReadOnlyNotice);
    Launch("GamePlay", 2);
    WinTheLevel();
    EXPECT_EQ(Notice(), SaveLoad::NotSavedNotice);
    Seconds(2);
    EXPECT_EQ(Coins(), 1400);  // this run goes on with what was won
    persistence = {};
    eng.reset();
  }
  EXPECT_EQ(ew_test::ReadFile(dir / "SavedGame.json"), save);  // the old save, intact
}

}  // namespace
