// The game's mission content: the six levels and the mission settings load cleanly, and a
// faulty file is refused with one error line while the game goes on with what the mission
// controller does for missing configuration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "engine/log.h"
#include "game/frontend/content.h"
#include "game/gameplay/content.h"
#include "game/gameplay/level_content.h"
#include "platform/sdl_asset_source.h"
#include "session/game_manager.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::LogLevel;

std::vector<std::string> Errors(const engine::LogCapture& log) {
  std::vector<std::string> out;
  for (const auto& line : log.lines())
    if (line.level != LogLevel::Info) out.push_back(line.Formatted());
  return out;
}

TEST(GameplayContentTest, TheSixLevelsAndTheSettingsLoadWithoutAFault) {
  engine::LogCapture log;
  const game::GameplayContent settings = game::LoadGameplayContent();
  EXPECT_EQ(settings.PlayableLevels, 6);
  EXPECT_EQ(settings.PreviousScene, Scenes::MainMenu);
  EXPECT_EQ(settings.NextScene, Scenes::GamePlay);
  EXPECT_TRUE(settings.ReasonBased);
  EXPECT_FALSE(settings.States.empty());

  int timed = 0, two_minutes = 0;
  for (int n = 1; n <= settings.PlayableLevels; ++n) {
    SCOPED_TRACE(game::LevelFileName(n));
    bool ok = false;
    const game::LevelContent level = game::LoadLevelContent(n, &ok);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(level.Objectives.empty());
    for (const auto& objective : level.Objectives) EXPECT_FALSE(objective.Instruction.empty());
    if (level.isTimeBased) {
      ++timed;
      if (level.Minutes * 60 + level.Seconds == 120) ++two_minutes;
    }
    if (level.HasCreatures()) {
      // A group that hunts at any hour (so the kill target can be met whenever the level is
      // played) and one that comes out at night.
      bool all_day = false, night = false;
      for (const auto& group : level.CreatureGroups) {
        all_day = all_day || (group.SpawnMode == 2 && group.MaxCount > 0 && group.EnableSpawning);
        night = night || group.SpawnMode == 0;
      }
      EXPECT_TRUE(all_day);
      EXPECT_TRUE(night);
    }
    if (n > 1) {
      EXPECT_TRUE(level.GiveReward);
      EXPECT_FALSE(level.RewardLevels.empty());
    }
  }
  EXPECT_EQ(timed, 2);
  EXPECT_EQ(two_minutes, 1);

  const game::LevelContent tutorial = game::LoadLevelContent(1);
  EXPECT_EQ(tutorial.Tutorial.size(), 3u);
  ASSERT_EQ(tutorial.Objectives.size(), 2u);
  EXPECT_TRUE(tutorial.Objectives[0].FinishPoint.empty());
  EXPECT_FALSE(tutorial.Objectives[1].FinishPoint.empty());

  // Level 2 pays 50, 100 and 150 coins by thirds of its time.
  const game::LevelContent trail = game::LoadLevelContent(2);
  ASSERT_EQ(trail.RewardLevels.size(), 3u);
  EXPECT_EQ(trail.RewardLevels[0].MinTime, 1);
  EXPECT_EQ(trail.RewardLevels[0].MaxTime, 33);
  EXPECT_EQ(trail.RewardLevels[0].RewardInfo[0].RewardAmount, 50);
  EXPECT_EQ(trail.RewardLevels[2].RewardInfo[0].RewardAmount, 150);

  EXPECT_TRUE(Errors(log).empty()) << ::testing::PrintToString(Errors(log));
}

TEST(GameplayContentTest, EachLevelHasItsDayAndWeather) {
  engine::LogCapture log;
  bool rain = false;
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    const game::LevelContent level = game::LoadLevelContent(n);
    ASSERT_FALSE(level.Sky.Weather.empty());
    for (const auto& w : level.Sky.Weather)
      rain = rain || w.Profile == sky::Weather::Rain || w.Profile == sky::Weather::Storm;
  }
  EXPECT_TRUE(rain) << "one level has rain";
  // The last level starts at dusk and is night (past 19:30) within two minutes of play.
  const game::SkyContent last = game::LoadLevelContent(6).Sky;
  EXPECT_GE(last.StartHour, 17.f);
  EXPECT_LE(last.StartHour, 18.5f);
  EXPECT_GT(last.StartHour + last.CycleRate * 120, 19.5f);
  const float later = std::fmod(last.StartHour + last.CycleRate * 600, 24.f);
  EXPECT_TRUE(later > 19.5f || later < 5.f) << "and is still night after ten: " << later;

  // The trail's lookout stands on a ledge: its trigger lies on the way, the climb at the face.
  const game::LevelContent trail = game::LoadLevelContent(2);
  ASSERT_EQ(trail.EdgeClimbs.size(), 1u);
  const game::EdgeClimbContent& ledge = trail.EdgeClimbs[0];
  EXPECT_LT(ledge.Trigger.Position.z, ledge.Climb.Position.z);
  const auto lookout = std::find_if(trail.FinishPoints.begin(), trail.FinishPoints.end(),
                                    [](const auto& f) { return f.Name == "RidgeLookout"; });
  ASSERT_NE(lookout, trail.FinishPoints.end());
  EXPECT_FLOAT_EQ(lookout->Position.y, ledge.Top) << "the finish point is up on the ledge";
  EXPECT_TRUE(Errors(log).empty()) << ::testing::PrintToString(Errors(log));
}

// A copy of the content folder whose files a test may spoil.
class SpoiltContentTest : public ::testing::Test {
 protected:
  SpoiltContentTest() {
    dir_ =
        std::filesystem::temp_directory_path() /
        ("emberwild-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::copy(platform::SdlAssetSource::ForProcess().folders().content, dir_,
                          std::filesystem::copy_options::recursive);
    eng_.SetAssets(
        std::make_shared<platform::SdlAssetSource>(platform::SdlAssetSource::ForProcess(dir_)));
  }
  ~SpoiltContentTest() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(dir_ / relative, std::ios::trunc) << text;
  }
  std::filesystem::path dir_;
  engine::Engine eng_;
};

TEST_F(SpoiltContentTest, AFaultyLevelFileIsRefusedWithOneErrorLine) {
  struct Case {
    std::string text;
    std::string error;
  };
  const std::vector<Case> cases = {
      {R"({"Nmae": "Typo"})", "Nmae: is not a known member"},
      {R"({"isTimeBased": "yes"})", "isTimeBased: must be true or false"},
      {R"({"Items": [{"Item": "Canoe"}]})",
       "Items[0].Item: 'Canoe' names no piece of the level's World"},
      {R"({"FinishPoints": [{"Name": "Camp"}], "Objectives": [{"FinishPoint": "Kamp"}]})",
       "Objectives[0].FinishPoint: 'Kamp' names no entry of FinishPoints"},
      {R"({"FinishPoints": [{"Name": "Camp"}, {"Name": "Camp"}]})",
       "FinishPoints[1].Name: 'Camp' names two finish points"},
      {R"({"World": [{"Kind": "Castle"}]})",
       "World[0].Kind: 'Castle' is not one of Ground, Wall, Rock, Tree, Hut, Crate, Log, Fire"},
      {R"({"World": [{"Kind": "Rock", "Position": [1, 2]}]})",
       "World[0].Position: must be three numbers [x, y, z]"},
      {R"({"World": [{"Kind": "Rock", "Color": [2, 0, 0]}]})",
       "World[0].Color: colour values run from 0 to 1"},
      {R"({"CreatureGroups": [{"Name": "Den", "Creatures": ["Dragon"]}]})",
       "CreatureGroups[0].Creatures: 'Dragon' is not one of Cannibal, Brute, Runner, Leaper"},
      {R"({"CreatureGroups": [{"Name": "Den", "Creatures": ["Runner"], "SpawnMode": "AtDusk"}]})",
       "CreatureGroups[0].SpawnMode: 'AtDusk' is not one of AtNight, AtDaytime, AllDay"},
      {R"({"CreatureGroups": [{"Name": "Den"}]})",
       "CreatureGroups[0].Creatures: a creature group needs at least one kind"},
      {R"({"CreatureGroups": [{"Name": "Den", "Creatures": ["Runner"]},
                              {"Name": "Den", "Creatures": ["Brute"]}]})",
       "CreatureGroups[1].Name: 'Den' names two creature groups"},
      {R"({"CannibalResetter": {"Creature": "Cannibal", "SpawnPoints": [{"Yaw": "north"}]}})",
       "CannibalResetter.SpawnPoints[0].Yaw: must be a number"},
      {R"({"isTimeBased": true, "Seconds": 5})", "Seconds: must be from 10 to 60"},
      {R"({"isTimeBased": true})", "isTimeBased: a timed level needs Minutes or Seconds"},
      {R"({"Minutes": 61})", "Minutes: must be from 0 to 60"},
      {R"({"RewardLevels": [{"MinTime": 0}]})", "RewardLevels[0].MinTime: must be from 1 to 100"},
      {R"({"RewardLevels": [
            {"RewardInfo": [{"RewardType": "Coins", "RewardAmount": 5}]},
            {"RewardInfo": [{"RewardType": "Other", "RewardAmount": 5}]}]})",
       "RewardLevels[1].RewardInfo: must list the same reward types as RewardLevels[0]"},
      {R"({"RewardLevels": [{"RewardInfo": [{"RewardType": "Gems"}]}]})",
       "RewardLevels[0].RewardInfo[0].RewardType: 'Gems' is not one of Coins, Other"},
      {R"({"Objectives": [{"Instruction": 3}]})", "Objectives[0].Instruction: must be text"},
      {R"({"Sky": {"StartHour": 25}})", "Sky.StartHour: must be from 0 to 24"},
      {R"({"Sky": {"Weather": [{"Profile": "Snow"}]}})",
       "Sky.Weather[0].Profile: 'Snow' is not one of Clear, Overcast, Rain, Fog, Storm"},
      {R"({"Sky": {"Weather": [{"Profile": "Rain", "HoldSeconds": -1}]}})",
       "Sky.Weather[0].HoldSeconds: must not be negative"},
      {R"({"EdgeClimbs": [{"Name": "Ledge", "Trigger": {}}]})",
       "EdgeClimbs[0].Climb: an edge climb needs its Climb volume"},
      {"{ not json", "(file): is not valid JSON"},
      {"[1, 2]", "(file): must hold one JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write("levels/level4.json", c.text);
    engine::LogCapture log;
    bool ok = true;
    const game::LevelContent level = game::LoadLevelContent(4, &ok);
    EXPECT_FALSE(ok);
    const auto errors = Errors(log);
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0].rfind("[error] Content levels/level4.json: " + c.error, 0), 0u)
        << errors[0];
    EXPECT_TRUE(level.World.empty());
    EXPECT_TRUE(level.Objectives.empty());
  }

  std::filesystem::remove(dir_ / "levels/level4.json");
  engine::LogCapture log;
  bool ok = true;
  game::LoadLevelContent(4, &ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Content levels/level4.json: (file): cannot be read"));
}

TEST_F(SpoiltContentTest, AFaultyMissionSettingsFileFallsBackToTheDefaults) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"GameWinDelay": -1})", "GameWinDelay: must be from 0 to 60 seconds"},
      {R"({"Music": "kazoo"})", "Music: 'kazoo' is not a sound the game knows"},
      {R"({"PlayableLevels": 0})", "PlayableLevels: must be from 1 to 50"},
      {R"({"NextScene": "Credits"})", "NextScene: 'Credits' is not one of"},
      {R"({"States": [{"Icon": "skull", "Text": "x"}]})", "States[0].Text: is not a known member"},
  };
  for (const auto& [text, error] : cases) {
    SCOPED_TRACE(text);
    Write("gameplay.json", text);
    engine::LogCapture log;
    const game::GameplayContent c = game::LoadGameplayContent();
    const auto errors = Errors(log);
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0].rfind("[error] Content gameplay.json: " + error, 0), 0u) << errors[0];
    EXPECT_EQ(c.PlayableLevels, 6);
    EXPECT_EQ(c.GameWinDelay, 0);
    EXPECT_EQ(c.Music, "music_loop");
  }
}

TEST_F(SpoiltContentTest, TheMenuMusicMustBeASoundTheGameKnows) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"Clip": "kazoo"})", "Clip: 'kazoo' is not a sound the game knows"},
      {R"({"Clip": 3})", "Clip: must be text"},
  };
  for (const auto& [text, error] : cases) {
    SCOPED_TRACE(text);
    Write("frontend/music.json", text);
    engine::LogCapture log;
    const game::MusicContent c = game::ReadMusicContent();
    const auto errors = Errors(log);
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0], "[error] Content frontend/music.json: " + error);
    EXPECT_EQ(c.Clip, "music_loop");
  }
  Write("frontend/music.json", R"({"Clip": ""})");  // no music at all is a choice
  EXPECT_EQ(game::ReadMusicContent().Clip, "");
}

class SpoiltGameplaySceneTest : public testing_support::GameFixture {
 protected:
  SpoiltGameplaySceneTest() {
    dir_ = data_dir / "content";
    std::filesystem::copy(platform::SdlAssetSource::ForProcess().folders().content, dir_,
                          std::filesystem::copy_options::recursive);
    eng->SetAssets(
        std::make_shared<platform::SdlAssetSource>(platform::SdlAssetSource::ForProcess(dir_)));
  }
  std::filesystem::path dir_;
};

TEST_F(SpoiltGameplaySceneTest, ARefusedLevelStartsAsALevelWithoutConfiguration) {
  std::ofstream(dir_ / "levels/level2.json", std::ios::trunc)
      << R"({"Objectives": [{"FinishPoint": "Nowhere", "Instruction": "Go"}]})";
  GameManager::Instance().CurrentLevel = 2;
  StartIn("GamePlay");
  Frame(30);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Content levels/level2.json: Objectives[0].FinishPoint: "
                           "'Nowhere' names no entry of FinishPoints"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No Objectives have been defined in the inspector !"));
  EXPECT_EQ(GameManager::Instance().Objectives, 0);
  EXPECT_EQ(TextOf("InstructionText"), "");
  // The other levels were fine and are gone as usual; the game runs on.
  EXPECT_EQ(Obj("Levels[0].LevelObject"), nullptr);
  EXPECT_NE(eng->FindWithTag("Player"), nullptr);
}

}  // namespace
