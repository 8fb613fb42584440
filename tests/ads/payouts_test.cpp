// Coins from rewarded videos and the win bonus, and the reward message.
#include <gtest/gtest.h>

#include <climits>

#include "ads/ads_coins_onwin.h"
#include "ads/rewarded_video_compl.h"
#include "ads/show_reward.h"
#include "tests/ads/ads_fixture.h"

namespace {

void EmitReward() {
  adsdk::MediationSdk::Instance().OnRewardedVideoReceivedRewardEvent.Emit(
      "22222222222222220000000000000000", "Gems", 7);
}

TEST_F(AdsTest, EachEnabledPayoutPaysOneHundredPerRewardAndADisabledOneNothing) {
  Rewarded_video_compl* third = nullptr;
  Start([&](engine::Scene& s) {
    s.CreateObject("PayoutA").AddComponent<Rewarded_video_compl>();
    s.CreateObject("PayoutB").AddComponent<Rewarded_video_compl>();
    third = &s.CreateObject("PayoutC").AddComponent<Rewarded_video_compl>();
  });
  RunFor(1);
  third->SetEnabled(false);
  eng.settings().SetInt("Coins", 40);
  const int requests = Logged("requesting rewarded video with AdUnit: " + kReward);
  EmitReward();
  EXPECT_EQ(Setting("Coins"), 240);
  EXPECT_EQ(Logged("Rewarded video Completed"), 2);
  // Each payout and the controller ask for the next video.
  EXPECT_EQ(Logged("requesting rewarded video with AdUnit: " + kReward), requests + 3);
  third->SetEnabled(true);
  EmitReward();
  EXPECT_EQ(Setting("Coins"), 540);
}

TEST_F(AdsTest, APayoutAsksForAVideoWhenCreated) {
  Start();
  Frames(1);
  const int requests = Logged("requesting rewarded video with AdUnit: " + kReward);
  eng.activeScene().CreateObject("Late").AddComponent<Rewarded_video_compl>();
  EXPECT_EQ(Logged("requesting rewarded video with AdUnit: " + kReward), requests + 1);
}

TEST_F(AdsTest, TheWinBonusPaysFiveHundredEachTimeItsDialogIsShown) {
  engine::GameObject* dialog = nullptr;
  Start([&](engine::Scene& s) {
    dialog = &s.CreateObject("LevelComplete");
    dialog->SetActive(false);
    AddWinBonus(*dialog);
  });
  Frames(1);
  EXPECT_EQ(Setting("Coins"), 0);
  ASSERT_NE(eng.FindIncludingInactive("WinBonus"), nullptr);
  EXPECT_EQ(eng.FindIncludingInactive("WinBonus")->parent(), dialog);
  for (int shown = 1; shown <= 2; ++shown) {
    dialog->SetActive(true);
    Frames(1);
    dialog->SetActive(false);
  }
  EXPECT_EQ(Setting("Coins"), 1000);
  std::vector<std::string> balances;
  for (const auto& line : log.lines())
    if (line.text.find_first_not_of("0123456789") == std::string::npos)
      balances.push_back(line.text);
  EXPECT_EQ(balances, (std::vector<std::string>{"0", "500", "500", "1000"}));

  eng.settings().SetInt("Coins", INT_MAX - 100);
  dialog->SetActive(true);
  EXPECT_EQ(Setting("Coins"), INT_MAX);  // stops at the top instead of turning negative
}

TEST_F(AdsTest, ShowRewardTurnsEachStatusIntoOneMessage) {
  eng.settings().SetInt("reward", 2);  // stored while no ShowReward was active
  engine::UiText* text = nullptr;
  Start([&](engine::Scene& s) {
    auto& line = s.CreateObject("Result");
    text = &line.AddComponent<engine::UiText>();
    s.CreateObject("Status").AddComponentWith<ShowReward>(
        [&](ShowReward& r) { r.Result = engine::Ref<engine::UiText>(text); });
  });
  Frames(1);
  EXPECT_EQ(text->text, "Sorry! Video failed to load");
  EXPECT_EQ(Setting("reward"), 0);

  struct Case {
    int status;
    const char* expected;
  };
  const Case cases[] = {{1, "Congratulation you got your reward"},
                        {0, "Congratulation you got your reward"},
                        {3, "Congratulation you got your reward"},
                        {2, "Sorry! Video failed to load"},
                        {-1, "Sorry! Video failed to load"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    eng.settings().SetInt("reward", c.status);
    Frames(1);
    EXPECT_EQ(text->text, c.expected);
    EXPECT_EQ(Setting("reward"), c.status == 1 || c.status == 2 ? 0 : c.status);
  }
  RunFor(11);  // ClearText has run: the message stays
  EXPECT_EQ(text->text, "Sorry! Video failed to load");
}

TEST_F(AdsTest, ShowRewardSaysLoadedAtStartAndReportsAMissingLine) {
  engine::UiText* text = nullptr;
  Start([&](engine::Scene& s) {
    text = &s.CreateObject("Result").AddComponent<engine::UiText>();
    s.CreateObject("Status").AddComponentWith<ShowReward>(
        [&](ShowReward& r) { r.Result = engine::Ref<engine::UiText>(text); });
    s.CreateObject("Orphan").AddComponent<ShowReward>();
  });
  Frames(1);
  EXPECT_EQ(text->text, "Loaded");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ShowReward on Orphan has no Result text"));
}

}  // namespace
