#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ads/ad_manager.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "frontend/main_menu.h"
#include "game/frontend/content.h"
#include "kits/adsdk/mediation_sdk.h"
#include "platform/memory_asset_source.h"
#include "platform/recording_url_opener.h"
#include "session/game_manager.h"
#include "session/save_data.h"
#include "session/save_load.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

class MainMenuTest : public GameFixture {
 protected:
  void Enter() {
    StartIn("MainMenu");
    Frame();
  }
  bool SdkCalled(const std::string& line) {
    for (const auto& l : adsdk::MediationSdk::Instance().callLog())
      if (l.rfind(line, 0) == 0) return true;
    return false;
  }
};

TEST_F(MainMenuTest, StartsWithItsPanelsHiddenAndShowsTheBalance) {
  SetSetting("Coins", 1234567);
  Enter();
  EXPECT_FALSE(Active("HelpScreen"));
  EXPECT_FALSE(Active("ExitDialogue"));
  EXPECT_FALSE(Active("ResetDialogue"));
  EXPECT_EQ(TextOf("Show_conins_text"), "1234567");
  EXPECT_TRUE(GameManager::Instance().Initialized);
  EXPECT_EQ(eng->timeScale(), 1.f);
  ASSERT_TRUE(Click("OpenHelp"));
  EXPECT_TRUE(Active("HelpScreen"));
  ASSERT_TRUE(Click("CloseHelp"));
  EXPECT_FALSE(Active("HelpScreen"));
}

TEST_F(MainMenuTest, BalanceChangedMidFrameIsShownOnTheNextFrame) {
  Enter();
  EXPECT_EQ(TextOf("Show_conins_text"), "0");
  // A payout lands after the menu's step of this frame (the ad SDK's events come from the frame
  // hook, a win bonus from another component): the next frame shows it.
  SetSetting("Coins", 100);
  Frame();
  EXPECT_EQ(TextOf("Show_conins_text"), "100");
}

TEST_F(MainMenuTest, BackKeyShowsTheExitDialogueOnlyOnAndroid) {
  for (auto platform : {engine::PlatformKind::Linux, engine::PlatformKind::Android}) {
    SCOPED_TRACE(platform == engine::PlatformKind::Android ? "Android" : "Linux");
    eng->SetPlatform(platform);
    if (!eng->HasActiveScene())
      StartIn("MainMenu");
    else
      eng->LoadScene("MainMenu");
    Frame(2);
    ASSERT_FALSE(Active("ExitDialogue"));
    eng->input().QueueKey("AC Back", true);
    Frame(5);  // held over several frames
    const bool expected = platform == engine::PlatformKind::Android;
    EXPECT_EQ(Active("ExitDialogue"), expected);
    eng->input().QueueKey("AC Back", false);
    Frame(3);  // releasing does not hide it
    EXPECT_EQ(Active("ExitDialogue"), expected);
  }
  ASSERT_TRUE(Click("CloseExitDialogue"));
  EXPECT_FALSE(Active("ExitDialogue"));
}

TEST_F(MainMenuTest, ExitAsksForTheInterstitialAndQuitsInTheSameCall) {
  Enter();
  Frame();
  ASSERT_TRUE(AdManager::Get());
  AdManager::Get()->LevelPlayed();  // a level was played earlier in this run: interstitials fill
  RunFor(1.5f);  // the controller asks for an interstitial 0.5 s after start; it loads soon after
  ASSERT_TRUE(AdManager::Get()->intestetialloaded);
  ASSERT_TRUE(Click("OpenExitDialogue"));
  ASSERT_TRUE(Click("Exit"));
  EXPECT_TRUE(eng->quitRequested());
  EXPECT_TRUE(AdManager::Get()->ShowIntestetial);  // the ad break started, the quit did not wait
  EXPECT_TRUE(log.Contains("showing interstitial with AdUnit: "));
}

TEST_F(MainMenuTest, ResetKeepsCoinsAndBoughtCharacters) {
  Enter();
  SaveData::Instance->Level = 4;
  SaveLoad::SaveProgress();
  SetSetting("Coins", 700);
  SetSetting("current_unlock1", 1);

  ASSERT_TRUE(Click("OpenResetDialogue"));
  ASSERT_TRUE(Click("ResetSaveData"));
  EXPECT_FALSE(Active("ResetDialogue"));
  ASSERT_TRUE(SaveData::Instance);
  EXPECT_EQ(SaveData::Instance->Level, 1);
  EXPECT_TRUE(GameManager::Instance().Initialized);
  EXPECT_TRUE(log.Contains("New Game Creation Successful --> "));
  std::ifstream file(data_dir / "SavedGame.json");
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("\"Level\": 1"), std::string::npos) << text.str();
  EXPECT_EQ(Setting("Coins"), 700);
  EXPECT_EQ(Setting("current_unlock1"), 1);

  eng->LoadScene("LevelSelection");
  Frame(2);
  EXPECT_TRUE(eng->Find("PlayLevel(1)")->GetComponent<engine::UiButton>()->interactable);
  EXPECT_FALSE(eng->Find("PlayLevel(2)")->GetComponent<engine::UiButton>()->interactable);
  eng->LoadScene("PlayerSelection");
  Frame(2);
  ASSERT_TRUE(Click("Next"));
  EXPECT_TRUE(Active("PlayLevel"));  // still bought
}

TEST_F(MainMenuTest, LinksOpenTheConfiguredAddresses) {
  const game::MainMenuContent c = game::ReadMainMenuContent();
  Enter();
  ASSERT_TRUE(Click("MoreFunBtn"));
  ASSERT_TRUE(Click("PrivacyPolicy"));
  EXPECT_EQ(urls->opened(), (std::vector<std::string>{c.MoreFunUrl, c.PrivacyPolicyUrl}));
  ASSERT_TRUE(Click("ShowRateUs"));  // no effect
  EXPECT_EQ(urls->requested().size(), 2u);
}

TEST_F(MainMenuTest, AnAddressThatIsNotWebIsNeitherReadNorOpened) {
  // From content: the file is refused and the built-in addresses are used.
  auto assets = std::make_shared<platform::MemoryAssetSource>();
  assets->Add(platform::AssetKind::Content, "frontend/main_menu.json",
              R"({"MoreFunUrl": "file:///etc/passwd", "Title": "X"})");
  eng->SetAssets(assets);
  const game::MainMenuContent read = game::ReadMainMenuContent();
  eng->SetAssets(nullptr);  // the shipped content again
  EXPECT_EQ(read.MoreFunUrl, game::MainMenuContent{}.MoreFunUrl);
  EXPECT_EQ(read.Title, "EMBERWILD");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "Content frontend/main_menu.json: MoreFunUrl: must be an http or "
                           "https address"));

  // Set on the component: the platform refuses it, the menu says so and goes on.
  Enter();
  auto* menu = eng->FindObjectOfType<MainMenu>();
  menu->MoreFunUrl = "sh -c 'rm -rf ~'";
  ASSERT_TRUE(Click("MoreFunBtn"));
  EXPECT_TRUE(urls->opened().empty());
  EXPECT_TRUE(log.Contains("was not opened"));
}

TEST_F(MainMenuTest, ConsentButtonAppearsWhereGdprAppliesAndWithdrawsConsent) {
  Enter();
  // The menu's ad facade puts the SDK in GDPR mode when it starts.
  Frame();
  ASSERT_TRUE(Active("RevokeGDPRConsent"));
  ASSERT_TRUE(Click("RevokeGDPRConsent"));
  EXPECT_TRUE(SdkCalled("RevokeConsent"));
}

TEST_F(MainMenuTest, PlayLoadsTheConfiguredNextScene) {
  Enter();
  ASSERT_TRUE(Click("PlayBtn"));
  Frame();
  EXPECT_EQ(eng->activeScene().name(), "PlayerSelection");
}

}  // namespace
