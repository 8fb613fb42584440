// The whole rewarded-video path with the shipped configuration, as a player meets it in the main
// menu: tap the button, watch, get 100 coins.
#include <gtest/gtest.h>

#include "ads/vornic_ads_manager.h"
#include "engine/input.h"
#include "tests/ads/ads_fixture.h"

namespace {

class RewardedFlowTest : public AdsTest {
 protected:
  RewardedFlowTest() { config = LoadAdConfig(eng.assets()); }
  void StartMenu() {
    Start([this](engine::Scene& s) { AddAdsFacade(s, config); });
  }
};

TEST_F(RewardedFlowTest, TheFacadeForcesGdprAndRequestsAllThreeKindsInOrder) {
  StartMenu();
  Frames(1);
  EXPECT_EQ(sdk().IsGdprApplicable(), adsdk::GdprApplicable::True);
  const std::string banner = config.bannerAdUnitsAndroid.at(0);
  const std::string inter = config.interstitialAdUnitsAndroid.at(0);
  const std::string reward = config.rewardedVideoAdUnitsAndroid.at(0);
  EXPECT_EQ(LinesWith("requesting"),
            (std::vector<std::string>{
                // The payout asks when created, before the controller's first frame has put
                // the configured unit in place of the placeholder; the SDK refuses that one and
                // the controller asks again.
                "requesting rewarded video with AdUnit:  ",
                "requesting banner with AdUnit: " + banner,  // the facade's start
                "requesting interstitial with AdUnit: " + inter,
                "requesting rewarded video with AdUnit: " + reward,
            }));
}

TEST_F(RewardedFlowTest, TappingWatchVideoPaysOneHundredCoinsOnceTheVideoHasPlayed) {
  StartMenu();
  RunFor(1);
  eng.settings().SetInt("Coins", 25);
  ASSERT_TRUE(Click("ShowRewardedVideo"));
  Frames(2);
  // Playing: the status already says so, the coins wait for the reward.
  EXPECT_EQ(sdk().fullScreen(), adsdk::FullScreenKind::RewardedVideo);
  EXPECT_TRUE(eng.input().blocked());
  EXPECT_EQ(eng.Find("Result")->GetComponent<engine::UiText>()->text,
            "Congratulation you got your reward");
  EXPECT_EQ(Setting("Coins"), 25);

  RunFor(20);
  EXPECT_EQ(Setting("Coins"), 125);
  EXPECT_EQ(Logged("Rewarded video Completed"), 1);
  EXPECT_EQ(sdk().fullScreen(), adsdk::FullScreenKind::None);
  EXPECT_FALSE(eng.input().blocked());
  EXPECT_TRUE(sdk().HasRewardedVideo(config.rewardedVideoAdUnitsAndroid.at(0)));  // the next one
}

TEST_F(RewardedFlowTest, TheOfferIsGreyedUntilAVideoIsReadyAndTheStatusShowsOnlyMessages) {
  StartMenu();
  Frames(1);
  auto* offer = eng.Find("ShowRewardedVideo")->GetComponent<engine::UiButton>();
  auto* line = eng.Find("Result")->GetComponent<engine::UiText>();
  EXPECT_EQ(offer->label, "Watch a video: +100");
  EXPECT_FALSE(offer->CanBeClicked()) << "no video is ready yet";
  EXPECT_EQ(line->text, "Loaded");
  EXPECT_LE(line->EffectiveAlpha(), 0.f) << "the SDK's state is not shown to the player";
  RunFor(1);
  EXPECT_TRUE(offer->CanBeClicked());
  ASSERT_TRUE(Click("ShowRewardedVideo"));
  Frames(2);
  EXPECT_EQ(line->text, "Congratulation you got your reward");
  EXPECT_EQ(line->EffectiveAlpha(), 1.f);
  EXPECT_FALSE(offer->CanBeClicked()) << "the next video is still on its way";
  RunFor(11);
  EXPECT_EQ(line->text, "Congratulation you got your reward") << "the text itself stays";
  EXPECT_LE(line->EffectiveAlpha(), 0.f);
}

TEST_F(RewardedFlowTest, WithoutAShowRewardTheStatusIsOneBeforeThePayout) {
  Start();
  RunFor(1);
  ads().showRewardedVideo();
  Frames(1);
  EXPECT_EQ(Setting("reward"), 1);
  EXPECT_EQ(Setting("Coins"), 0);
  RunFor(16);
  EXPECT_EQ(Setting("reward"), 1);
}

}  // namespace
