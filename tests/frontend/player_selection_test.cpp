#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/ui.h"
#include "frontend/player_selection.h"
#include "game/frontend/characters.h"
#include "platform/memory_asset_source.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"
#include "session/game_manager.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

class PlayerSelectionTest : public GameFixture {
 protected:
  void Enter() {
    StartIn("PlayerSelection");
    Frame();
  }
  void Revisit() {
    eng->LoadScene("PlayerSelection");
    Frame(2);
  }
  PlayerSelection& Selection() { return *eng->FindObjectOfType<PlayerSelection>(); }
  float Fill(const std::string& name) {
    return Obj(name)->GetComponent<engine::UiImage>()->fillAmount;
  }
  const std::vector<game::CharacterContent> roster = game::ReadCharacters();
};

TEST_F(PlayerSelectionTest, StartLogsEveryUnlockFlag) {
  SetSetting("current_unlock1", 1);
  Enter();
  const std::vector<std::string> texts = log.Texts();
  auto at = std::find(texts.begin(), texts.end(), "0hhhhhhhhhh0");
  ASSERT_GE(std::distance(at, texts.end()), 3);
  EXPECT_EQ(*(at + 1), "1hhhhhhhhhh1");
  EXPECT_EQ(*(at + 2), "0hhhhhhhhhh2");
}

TEST_F(PlayerSelectionTest, ShowsTheCurrentCharacterOnly) {
  ASSERT_EQ(roster.size(), 3u);
  ASSERT_FALSE(roster[0].Locked);
  ASSERT_TRUE(roster[1].Locked);
  Enter();
  EXPECT_TRUE(Active("Players[0].PlayerObject"));
  EXPECT_FALSE(Active("Players[1].PlayerObject"));
  EXPECT_TRUE(Active("Press_bg[0]"));
  EXPECT_FALSE(Active("Press_bg[1]"));
  EXPECT_FLOAT_EQ(Fill("Speed_Bar"), roster[0].Speed / 100.f);
  EXPECT_FLOAT_EQ(Fill("Acceleration_Bar1"), roster[0].Acceleration1 / 100.f);
  EXPECT_TRUE(Active("PlayLevel"));
  EXPECT_FALSE(Active("Buy_btn_fun"));
  EXPECT_FALSE(Active("Players[0].Unlock_at"));

  ASSERT_TRUE(Click("Next"));
  EXPECT_FALSE(Active("Players[0].PlayerObject"));
  EXPECT_TRUE(Active("Players[1].PlayerObject"));
  EXPECT_FALSE(Active("Press_bg[0]"));
  EXPECT_TRUE(Active("Press_bg[1]"));
  EXPECT_FLOAT_EQ(Fill("Handling_Bar"), roster[1].Handling / 100.f);
  EXPECT_FALSE(Active("PlayLevel"));
  EXPECT_TRUE(Active("Buy_btn_fun"));
  EXPECT_EQ(TextOf("Price_show"), std::to_string(roster[1].price));
  EXPECT_TRUE(Active("Players[1].Unlock_at"));
  EXPECT_TRUE(Active("Players[1].Unlock_coins"));
  Frame();  // the caption follows on the next frame
  EXPECT_EQ(TextOf("CharacterName"), roster[1].Name);
}

TEST_F(PlayerSelectionTest, PagingControlsHideAtBothEnds) {
  Enter();
  struct Expect {
    int current;
    bool prev, next;
  };
  const Expect path[] = {{0, false, true}, {1, true, true}, {2, true, false}};
  for (const Expect& e : path) {
    SCOPED_TRACE(e.current);
    EXPECT_EQ(Selection().current, e.current);
    EXPECT_EQ(Active("Previous"), e.prev);
    EXPECT_EQ(Active("Next"), e.next);
    if (e.next) {
      ASSERT_TRUE(Click("Next"));
    }
  }
  EXPECT_FALSE(Click("Next"));  // hidden: cannot go past the roster
  ASSERT_TRUE(Click("Previous"));
  ASSERT_TRUE(Click("Previous"));
  EXPECT_EQ(Selection().current, 0);
  EXPECT_FALSE(Active("Previous"));
  EXPECT_TRUE(Active("Next"));
}

TEST_F(PlayerSelectionTest, APriceEqualToTheBalanceBuysAndLeavesZero) {
  SetSetting("Coins", roster[1].price);
  Enter();
  ASSERT_TRUE(Click("Next"));
  log.Clear();
  ASSERT_TRUE(Click("Buy_btn_fun"));
  EXPECT_EQ(Setting("Coins"), 0);
  EXPECT_EQ(Setting("current_unlock1"), 1);
  EXPECT_FALSE(Selection().Players[1].Locked);
  EXPECT_TRUE(Active("PlayLevel"));
  EXPECT_FALSE(Active("Buy_btn_fun"));
  EXPECT_FALSE(Active("Players[1].Unlock_at"));
  EXPECT_FALSE(Active("Players[1].Unlock_coins"));
  // The index, then the flag just stored.
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Current_value is 1", "Current_value is 1"}));
  Frame();
  EXPECT_EQ(TextOf("Coins_show_text"), "0");
}

TEST_F(PlayerSelectionTest, APurchaseIsOneCommitThatLandsWholeOrNotAtAll) {
  auto store = std::make_shared<platform::MemorySettingsStore>();
  eng->SetSettings(store);
  SetSetting("Coins", roster[1].price + 7);
  Enter();
  ASSERT_TRUE(Click("Next"));
  // A store that takes nothing (full, read-only): neither the coins go nor the character comes.
  store->RefuseCommits(platform::CommitResult::Failed, "disk full");
  const int commits = store->commits();
  ASSERT_TRUE(Click("Buy_btn_fun"));
  EXPECT_EQ(store->commits(), commits);
  EXPECT_EQ(Setting("Coins"), roster[1].price + 7);
  EXPECT_FALSE(store->HasKey("current_unlock1"));
  EXPECT_TRUE(Active("Buy_btn_fun"));  // and nothing changes on screen
  EXPECT_TRUE(Selection().Players[1].Locked);
  store->RefuseCommits(platform::CommitResult::Done);
  Revisit();
  ASSERT_TRUE(Click("Next"));
  ASSERT_TRUE(Click("Buy_btn_fun"));
  EXPECT_EQ(store->commits(), commits + 1);  // both writes, one commit
  EXPECT_EQ(Setting("Coins"), 7);
  EXPECT_EQ(Setting("current_unlock1"), 1);
}

// As a player or a script sees it: names tapped, texts read.
TEST_F(PlayerSelectionTest, BuyingWithTooFewCoinsChangesNothing) {
  SetSetting("Coins", roster[2].price - 1);
  Enter();
  ASSERT_TRUE(Click("Next"));
  ASSERT_TRUE(Click("Next"));
  EXPECT_EQ(TextOf("Price_show"), std::to_string(roster[2].price));
  EXPECT_EQ(TextOf("Coins_show_text"), std::to_string(roster[2].price - 1));
  log.Clear();
  ASSERT_TRUE(Click("Buy_btn_fun"));
  Frame();
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Current_value is 2"}));
  EXPECT_EQ(TextOf("Coins_show_text"), std::to_string(roster[2].price - 1));
  EXPECT_EQ(Setting("Coins"), roster[2].price - 1);
  EXPECT_FALSE(eng->settings().HasKey("current_unlock2"));
  EXPECT_TRUE(Active("Buy_btn_fun"));
  EXPECT_FALSE(Active("PlayLevel"));
  EXPECT_TRUE(Active("Players[2].Unlock_at"));
  EXPECT_TRUE(Active("Players[2].Unlock_coins"));
  EXPECT_TRUE(Selection().Players[2].Locked);
}

TEST_F(PlayerSelectionTest, BuyWithoutEnoughCoinsLooksDisabledAndSaysWhatIsMissing) {
  SetSetting("Coins", 300);
  Enter();
  ASSERT_TRUE(Click("Next"));
  Frame();
  auto* buy = Obj("Buy_btn_fun")->GetComponent<engine::UiButton>();
  const engine::Color grey = buy->color;
  EXPECT_LT(grey.r, 0.5f) << "the face is grey, not amber";
  EXPECT_TRUE(buy->CanBeClicked()) << "a press is still heard";
  EXPECT_EQ(TextOf("MissingCoins"), "");
  ASSERT_TRUE(Click("Buy_btn_fun"));
  Frame();
  EXPECT_EQ(TextOf("MissingCoins"),
            "Not enough coins: " + std::to_string(roster[1].price - 300) + " more needed");
  EXPECT_TRUE(Selection().Players[1].Locked);
  RunFor(3.5f);
  EXPECT_EQ(TextOf("MissingCoins"), "") << "the note goes after a few seconds";
  SetSetting("Coins", roster[1].price);
  Frame();
  EXPECT_GT(buy->color.r, 0.6f) << "amber again once the balance covers the price";
  ASSERT_TRUE(Click("Buy_btn_fun"));
  Frame();
  EXPECT_EQ(TextOf("MissingCoins"), "");
  EXPECT_FALSE(Selection().Players[1].Locked);
}

TEST_F(PlayerSelectionTest, EachBarShowsWhatItDoesInPlay) {
  Enter();
  const game::CharacterTuning ash = game::TuneCharacter(roster[0], game::ReadCharacterTuning());
  EXPECT_EQ(TextOf("Speed_BarFigure"), game::StatFigure(ash, game::Stat::Speed));
  EXPECT_EQ(TextOf("Acceleration_Bar1Figure"), game::StatFigure(ash, game::Stat::Acceleration1));
  ASSERT_TRUE(Click("Next"));
  Frame();
  const game::CharacterTuning wren = game::TuneCharacter(roster[1], game::ReadCharacterTuning());
  EXPECT_EQ(TextOf("Speed_BarFigure"), game::StatFigure(wren, game::Stat::Speed));
  EXPECT_NE(TextOf("Speed_BarFigure"), game::StatFigure(ash, game::Stat::Speed));
}

TEST_F(PlayerSelectionTest, TheTuningTableIsContentAndABadOneFallsBackWhole) {
  auto assets = std::make_shared<platform::MemoryAssetSource>();
  assets->Add(platform::AssetKind::Content, "characters.json",
              R"({"Players": [{"Name": "Tess", "Speed": 100, "WeaponLook": "camo"}],
                  "Tuning": {"walkSpeed": {"Stat": "Handling", "At0": 1, "At100": 3}}})");
  eng->SetAssets(assets);
  const auto roster = game::ReadCharacters();
  game::CharacterTuningTable table = game::ReadCharacterTuning();
  ASSERT_EQ(roster.size(), 1u);
  EXPECT_EQ(game::WeaponLookOf(roster[0], 0), "camo");
  EXPECT_EQ(table.walkSpeed.stat, game::Stat::Handling);
  // Handling 50 (the default): half way from 1 to 3; the other figures keep the built-in rule.
  EXPECT_FLOAT_EQ(game::TuneCharacter(roster[0], table).walkSpeed, 2.f);
  EXPECT_FLOAT_EQ(game::TuneCharacter(roster[0], table).sprintSpeed,
                  game::CharacterTuningTable{}.sprintSpeed.at100);

  assets->Add(platform::AssetKind::Content, "characters.json",
              R"({"Players": [{"Name": "Tess"}],
                  "Tuning": {"walkSpeed": {"Stat": "Luck", "At0": 1, "At100": 3}}})");
  table = game::ReadCharacterTuning();
  eng->SetAssets(nullptr);
  EXPECT_EQ(table.walkSpeed.stat, game::Stat::Speed);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "Content characters.json: Tuning.walkSpeed.Stat: 'Luck' is not one of "
                           "Speed, Handling, Acceleration, Acceleration1"));
}

TEST_F(PlayerSelectionTest, ABoughtCharacterStaysUnlockedOnLaterVisits) {
  SetSetting("Coins", roster[1].price + 5);
  Enter();
  ASSERT_TRUE(Click("Next"));
  ASSERT_TRUE(Click("Buy_btn_fun"));
  Revisit();
  EXPECT_EQ(Selection().current, 0);
  ASSERT_TRUE(Click("Next"));
  EXPECT_TRUE(Active("PlayLevel"));
  EXPECT_FALSE(Active("Players[1].Unlock_at"));
  EXPECT_EQ(Setting("Coins"), 5);
}

TEST_F(PlayerSelectionTest, DebugGrantAddsCoinsOnEveryVisit) {
  SetSetting("Coins", 10);
  StartIn("PlayerSelection");
  Selection().add_coins_here_deafult = true;  // as a scene author would set it
  Frame();
  EXPECT_EQ(Setting("Coins"), 6010);
  eng->LoadScene("PlayerSelection");
  Frame();  // the switch happens at the end of this frame; the new screen has not started yet
  Selection().add_coins_here_deafult = true;
  Frame();
  EXPECT_EQ(Setting("Coins"), 12010);
  Revisit();  // the shipped content leaves it off
  EXPECT_EQ(Setting("Coins"), 12010);
}

TEST_F(PlayerSelectionTest, DebugGrantStopsAtTheLargestBalanceInsteadOfOverflowing) {
  SetSetting("Coins", std::numeric_limits<int>::max() - 100);
  StartIn("PlayerSelection");
  Selection().add_coins_here_deafult = true;
  Frame();
  EXPECT_EQ(Setting("Coins"), std::numeric_limits<int>::max());
  EXPECT_EQ(TextOf("Coins_show_text"), std::to_string(std::numeric_limits<int>::max()));
}

TEST_F(PlayerSelectionTest, PlayHandsTheChosenCharacterToTheSession) {
  SetSetting("current_unlock2", 1);
  Enter();
  ASSERT_TRUE(Click("Next"));
  ASSERT_TRUE(Click("Next"));
  ASSERT_TRUE(Click("PlayLevel"));
  EXPECT_TRUE(Active("LoadingScreen"));
  EXPECT_EQ(GameManager::Instance().SessionStatus, 1);
  EXPECT_EQ(GameManager::Instance().CurrentPlayer, 3);
  EXPECT_TRUE(RunUntilScene("LevelSelection", 600));
}

TEST_F(PlayerSelectionTest, BackAsksForTheInterstitialAndReturns) {
  Enter();
  ASSERT_TRUE(Click("BackBtn"));
  EXPECT_TRUE(log.Contains("showing interstitial with AdUnit: "));
  Frame();
  EXPECT_EQ(eng->activeScene().name(), "MainMenu");
}

}  // namespace
