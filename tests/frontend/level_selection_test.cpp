#include <gtest/gtest.h>

#include <memory>

#include "ads/ad_manager.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "frontend/level_selection.h"
#include "game/gameplay/level_content.h"
#include "session/game_manager.h"
#include "session/save_data.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

class LevelSelectionTest : public GameFixture {
 protected:
  // Enters the screen with `level` levels reached, before its first frame.
  LevelSelection& EnterWithProgress(int level) {
    GameManager::Instance().Initialized = true;
    SaveData::Instance = std::make_shared<SaveData>(level, 0, false);
    if (eng->HasActiveScene())
      eng->StartScene("LevelSelection");
    else
      StartIn("LevelSelection");
    return *eng->FindObjectOfType<LevelSelection>();
  }
  std::vector<bool> Offered(const LevelSelection& sel) {
    std::vector<bool> out;
    for (const auto& b : sel.LevelButtons) out.push_back(b->interactable);
    return out;
  }
};

TEST_F(LevelSelectionTest, ButtonsFollowProgressOrPlayableLevels) {
  const bool T = true, F = false;
  struct Case {
    const char* what;
    bool locked;
    int level, playable;
    std::vector<bool> offered;
  } cases[] = {
      {"new game, locked", T, 1, 6, {T, F, F, F, F, F}},
      {"three reached, locked", T, 3, 6, {T, T, T, F, F, F}},
      {"progress past the playable levels", T, 9, 4, {T, T, T, T, F, F}},
      {"open: every playable level", F, 1, 6, {T, T, T, T, T, T}},
      {"open: more buttons than playable levels", F, 9, 4, {T, T, T, T, F, F}},
      {"open: none playable", F, 3, 0, {F, F, F, F, F, F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelSelection& sel = EnterWithProgress(c.level);
    sel.Locked = c.locked;
    sel.PlayableLevels = c.playable;
    Frame();
    ASSERT_EQ(sel.LevelButtons.size(), 6u);
    EXPECT_EQ(Offered(sel), c.offered);
    // The player sees why: a button that is not offered carries a lock.
    for (size_t i = 0; i < sel.LevelButtons.size(); ++i)
      EXPECT_EQ(sel.LevelButtons[i]->sprite, c.offered[i] ? "" : "lock") << "button " << i;
    // A button that is not offered stays on screen and cannot be pressed.
    EXPECT_TRUE(Active("PlayLevel(6)"));
    EXPECT_EQ(Click("PlayLevel(6)"), c.offered[5]);
  }
}

TEST_F(LevelSelectionTest, TheGameShipsLockedLevels) {
  LevelSelection& sel = EnterWithProgress(2);
  Frame();
  EXPECT_TRUE(sel.Locked);
  EXPECT_EQ(Offered(sel), (std::vector<bool>{true, true, false, false, false, false}));
}

TEST_F(LevelSelectionTest, LockedTilesLookAlikeAndNamesMatchTheirMissions) {
  LevelSelection& sel = EnterWithProgress(2);
  Frame();
  const engine::Color locked = sel.LevelButtons[2]->color;
  for (int i = 3; i < 6; ++i) EXPECT_EQ(sel.LevelButtons[i]->color, locked) << "level " << i + 1;
  EXPECT_NE(sel.LevelButtons[0]->color, locked);
  for (int n = 1; n <= 6; ++n)
    EXPECT_EQ(TextOf("LevelName(" + std::to_string(n) + ")"), game::LoadLevelContent(n).Name)
        << "level " << n;
}

TEST_F(LevelSelectionTest, PickingALevelStartsTheMissionWithoutWaitingForTheAd) {
  EnterWithProgress(3);
  Frame();
  AdManager::Get()->LevelPlayed();  // a level was played earlier in this run: interstitials fill
  RunFor(1.5f);                     // an interstitial is loaded by now
  ASSERT_TRUE(AdManager::Get() && AdManager::Get()->intestetialloaded);
  log.Clear();
  ASSERT_TRUE(Click("PlayLevel(3)"));
  EXPECT_TRUE(log.Contains("showing interstitial with AdUnit: "));
  EXPECT_TRUE(AdManager::Get()->ShowIntestetial);
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 3);
  EXPECT_EQ(GameManager::Instance().SessionStatus, 1);
  EXPECT_TRUE(Active("LoadingScreen"));
  // The ad break lasts longer than the load; the load goes on regardless.
  EXPECT_TRUE(RunUntilScene("GamePlay", 60));
}

TEST_F(LevelSelectionTest, BackKeyOnAndroidAndBackButtonReturn) {
  EnterWithProgress(1);
  Frame();
  eng->input().QueueKey("AC Back", true);
  Frame(3);
  EXPECT_EQ(eng->activeScene().name(), "LevelSelection");  // not Android
  eng->input().QueueKey("AC Back", false);
  Frame();

  eng->SetPlatform(engine::PlatformKind::Android);
  log.Clear();
  eng->input().QueueKey("AC Back", true);
  Frame();
  EXPECT_EQ(eng->activeScene().name(), "PlayerSelection");
  EXPECT_FALSE(log.Contains("showing interstitial"));
  eng->input().QueueKey("AC Back", false);

  eng->LoadScene("LevelSelection");
  Frame(2);
  ASSERT_TRUE(Click("BackBtn"));
  Frame();
  EXPECT_EQ(eng->activeScene().name(), "PlayerSelection");
}

}  // namespace
