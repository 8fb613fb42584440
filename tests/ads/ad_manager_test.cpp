// The ad controller: its start-up, the operations' log lines and SDK calls, the interstitial
// state table with the ad break, and the new request after every failure.
#include <gtest/gtest.h>

#include "platform/settings_keys.h"
#include "tests/ads/ads_fixture.h"

namespace {

TEST(AdManagerDefaults, AFreshControllerAsksForAMediumRectangleAtTheTopAndHoldsPlaceholders) {
  // The shipped content asks for a small bottom banner; the component itself does not.
  const AdManager fresh;
  EXPECT_EQ(fresh.adBannerPosition, BannerPosition::TopCenter);
  EXPECT_EQ(fresh.adBannerSize, BannerSize::Width336Height280);
  EXPECT_FALSE(fresh.AutoLoadBannerOnStart);
  EXPECT_EQ(fresh.IntestetailAdbreakDelay, 0.f);
  EXPECT_FALSE(fresh.intestetialloaded);
  EXPECT_FALSE(fresh.ShowIntestetial);
  EXPECT_EQ(fresh.timecounter, 0.f);
  for (const auto* active :
       {&fresh._bannerAdUnits, &fresh._interstitialAdUnits, &fresh._rewardedVideoAdUnits})
    EXPECT_EQ(*active, (std::vector<std::string>{" "}));
}

TEST_F(AdsTest, StartUpPreparesTheSdkThenRequestsHalfASecondLater) {
  config.adBannerPosition = BannerPosition::BottomRight;
  config.adBannerSize = BannerSize::Width728Height90;
  Start();
  EXPECT_EQ(ads()._bannerAdUnits, (std::vector<std::string>{" "}));  // until the first frame
  Frames(1);
  EXPECT_EQ(ads()._bannerAdUnits, (std::vector<std::string>{kBanner}));
  EXPECT_EQ(ads()._interstitialAdUnits, (std::vector<std::string>{kInter}));
  EXPECT_EQ(ads()._rewardedVideoAdUnits, (std::vector<std::string>{kReward}));
  EXPECT_EQ(static_cast<int>(ads().position), 6);
  EXPECT_EQ(static_cast<int>(ads().size), 5);
  std::vector<std::string> calls = sdk().callLog();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[1], "Initialize " + kBanner);
  EXPECT_EQ(calls[2], "LoadBannerPlugins 1");
  EXPECT_EQ(calls[3], "LoadInterstitialPlugins 1");
  EXPECT_EQ(calls[4], "LoadRewardedVideoPlugins 1");

  RunFor(0.45);
  EXPECT_TRUE(LinesWith("requesting").empty());
  RunFor(0.1);
  EXPECT_EQ(LinesWith("requesting"),
            (std::vector<std::string>{"requesting interstitial with AdUnit: " + kInter,
                                      "requesting rewarded video with AdUnit: " + kReward}));
  calls = sdk().callLog();
  EXPECT_EQ(calls[5], "RequestInterstitial " + kInter + " [] []");
  EXPECT_EQ(calls[6], "RequestRewardedVideo " + kReward +
                          " settings=0 [a,b,c] [] 37.7833 122.4167 customer101");
  RunFor(5);
  EXPECT_EQ(Calls("RequestBanner"), 0);  // AutoLoadBannerOnStart is off
  EXPECT_TRUE(ads().intestetialloaded);
}

TEST_F(AdsTest, AutoLoadBannerOnStartRequestsABannerThreeSecondsIn) {
  config.AutoLoadBannerOnStart = true;
  Start();
  RunFor(2.95);
  EXPECT_EQ(Logged("requesting banner with AdUnit: " + kBanner), 0);
  RunFor(0.1);
  EXPECT_EQ(Logged("requesting banner with AdUnit: " + kBanner), 1);
  EXPECT_EQ(Calls("RequestBanner " + kBanner + " 1 3 [] []"), 1);
}

TEST_F(AdsTest, BannerOperationsLogEachUnitAndShowBannerEndsWithANewRequest) {
  Start();
  Frames(1);
  log.Clear();
  sdk().ClearCallLog();
  ads().ShowBanner();
  ads().HideBanner();
  ads().DestroyBanner();
  ads().RequestBanner();
  EXPECT_EQ(
      LinesWith("banner"),
      (std::vector<std::string>{
          "showing banner with AdUnit: " + kBanner, "requesting banner with AdUnit: " + kBanner,
          "hiding banner with AdUnit: " + kBanner, "destroying banner with AdUnit: " + kBanner,
          "requesting banner with AdUnit: " + kBanner}));
  EXPECT_EQ(sdk().callLog(), (std::vector<std::string>{
                                 "ShowBanner " + kBanner + " true",
                                 "RequestBanner " + kBanner + " 1 3 [] []",
                                 "ShowBanner " + kBanner + " false",
                                 "DestroyBanner " + kBanner,
                                 "RequestBanner " + kBanner + " 1 3 [] []",
                             }));
}

TEST_F(AdsTest, EmptyActiveArraysOnlyLogAndShowBannerStillRequests) {
  Start();
  Frames(1);
  ads()._bannerAdUnits.clear();
  ads()._interstitialAdUnits.clear();
  ads()._rewardedVideoAdUnits.clear();
  sdk().ClearCallLog();
  struct Case {
    const char* name;
    void (AdManager::*op)();
    const char* line;
    int times;
  };
  const Case cases[] = {
      {"ShowBanner", &AdManager::ShowBanner, "No banner AdUnits available", 2},
      {"RequestBanner", &AdManager::RequestBanner, "No banner AdUnits available", 1},
      {"HideBanner", &AdManager::HideBanner, "No banner AdUnits available", 1},
      {"DestroyBanner", &AdManager::DestroyBanner, "No banner AdUnits available", 1},
      {"RequestInterstitial", &AdManager::RequestInterstitial, "No Interstitial AdUnits available",
       1},
      {"ShowInterstitial", &AdManager::ShowInterstitial, "No Interstitial AdUnits available", 2},
      {"RequestRewarded", &AdManager::RequestRewarded, nullptr, 0},
      {"showRewardedVideo", &AdManager::showRewardedVideo, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    (ads().*c.op)();
    if (c.line) {
      EXPECT_EQ(Logged(c.line), c.times);
    }
    EXPECT_EQ(static_cast<int>(log.lines().size()), c.times);
  }
  EXPECT_TRUE(sdk().callLog().empty());
  EXPECT_FALSE(ads().ShowIntestetial);
}

// ---- Interstitials and the ad break -----------------------------------------------------

TEST_F(AdsTest, AnInterstitialAskedForWhileNoneIsLoadedOnlyLogs) {
  config.sdkFill.loadLatencySeconds = 100;  // nothing arrives
  Start();
  RunFor(1);
  const int requests = Logged("requesting interstitial with AdUnit: " + kInter);
  ads().ShowInterstitial();
  EXPECT_EQ(Logged("showing interstitial with AdUnit: " + kInter), 1);
  RunFor(config.IntestetailAdbreakDelay + 1);
  EXPECT_FALSE(ads().ShowIntestetial);
  EXPECT_FALSE(Overlay()->activeSelf());
  EXPECT_EQ(Calls("ShowInterstitial"), 0);
  EXPECT_EQ(Logged("requesting interstitial with AdUnit: " + kInter), requests);
}

TEST_F(AdsTest, TwoQuickCallsStartOneAdBreakThatEndsInTheInterstitial) {
  Start();
  RunFor(1);
  ASSERT_TRUE(ads().intestetialloaded);
  const int requests = Logged("requesting interstitial with AdUnit: " + kInter);
  ads().ShowInterstitial();
  ads().ShowInterstitial();
  EXPECT_EQ(Logged("showing interstitial with AdUnit: " + kInter), 2);
  EXPECT_TRUE(ads().ShowIntestetial);
  EXPECT_FALSE(ads().intestetialloaded);
  ASSERT_TRUE(Overlay()->activeSelf());
  EXPECT_EQ(eng.Find("AdBreakText")->GetComponent<engine::UiText>()->text, "Advertisement break");
  auto countdown = [this] {
    return eng.Find("AdBreakCountdown")->GetComponent<engine::UiText>()->text;
  };
  Frames(1);
  EXPECT_EQ(countdown(), "The ad starts in 2 s");

  RunFor(config.IntestetailAdbreakDelay - 0.1 - kDt);
  EXPECT_TRUE(Overlay()->activeSelf());
  EXPECT_EQ(countdown(), "The ad starts in 1 s");
  EXPECT_EQ(Calls("ShowInterstitial"), 0);
  RunFor(0.15);
  EXPECT_FALSE(Overlay()->activeSelf());
  EXPECT_FALSE(ads().ShowIntestetial);
  EXPECT_EQ(ads().timecounter, 0.f);
  EXPECT_EQ(Calls("ShowInterstitial " + kInter), 1);
  EXPECT_EQ(sdk().fullScreen(), adsdk::FullScreenKind::Interstitial);
  EXPECT_EQ(Logged("requesting interstitial with AdUnit: " + kInter), requests + 1);
}

TEST_F(AdsTest, WithNoDelayTheInterstitialShowsAtTheControllersNextFrameStep) {
  config.IntestetailAdbreakDelay = 0;
  Start();
  RunFor(1);
  ads().ShowInterstitial();
  EXPECT_TRUE(Overlay()->activeSelf());
  EXPECT_EQ(Calls("ShowInterstitial"), 0);
  Frames(1);
  EXPECT_EQ(Calls("ShowInterstitial " + kInter), 1);
  EXPECT_FALSE(Overlay()->activeSelf());
}

TEST_F(AdsTest, TheAdBreakCountsRealTimeSoItEndsWhileTheGameIsPaused) {
  Start();
  RunFor(1);
  eng.SetTimeScale(0);
  ads().ShowInterstitial();
  RunFor(config.IntestetailAdbreakDelay + 2 * kDt);
  EXPECT_EQ(Calls("ShowInterstitial " + kInter), 1);
  EXPECT_EQ(sdk().fullScreen(), adsdk::FullScreenKind::Interstitial);
  EXPECT_EQ(eng.timeScale(), 0.f);
}

TEST_F(AdsTest, TheAdBreakCardFollowsATurnedScreenWhileItShows) {
  eng.screen().width = 1280;
  eng.screen().height = 720;
  Start();  // built wide; it lives on for every later shape
  RunFor(1);
  eng.screen().width = 720;
  eng.screen().height = 1280;
  ads().ShowInterstitial();
  Frames(1);
  auto card = [&] { return eng.Find("AdBreakCard")->GetComponent<engine::UiPanel>()->rect; };
  EXPECT_GT(card().w, 0.8f) << "laid out upright when it showed";
  eng.screen().width = 1280;
  eng.screen().height = 720;
  Frames(1);
  EXPECT_LT(card().w, 0.5f) << "and wide again after the turn";
}

TEST_F(AdsTest, AnInterstitialFailureDropsTheReadyFlagButNotARunningBreak) {
  Start();
  RunFor(1);
  ASSERT_TRUE(ads().intestetialloaded);
  int requests = Logged("requesting interstitial with AdUnit: " + kInter);

  ads().OnInterstitialFailedEvent(kInter, "no fill");  // Ready -> Not loaded
  EXPECT_FALSE(ads().intestetialloaded);
  EXPECT_EQ(Logged("requesting interstitial with AdUnit: " + kInter), ++requests);

  RunFor(0.5);  // loaded again
  ASSERT_TRUE(ads().intestetialloaded);
  ads().ShowInterstitial();
  RunFor(1);
  const float counted = ads().timecounter;
  ads().OnInterstitialFailedEvent(kInter, "no fill");  // the break goes on
  EXPECT_TRUE(ads().ShowIntestetial);
  EXPECT_TRUE(Overlay()->activeSelf());
  EXPECT_EQ(ads().timecounter, counted);
  EXPECT_EQ(Logged("requesting interstitial with AdUnit: " + kInter), ++requests);
  RunFor(1.05);
  EXPECT_EQ(Calls("ShowInterstitial " + kInter), 1);
}

// ---- Failures lead to new requests ------------------------------------------------------

TEST_F(AdsTest, EveryFailureLeadsToANewRequestBannersHalfASecondLater) {
  config.sdkFill.loadLatencySeconds = 0;
  config.sdkFill.failureRate = 1;
  Start();
  RunFor(0.5);
  const std::string banner = "requesting banner with AdUnit: " + kBanner;
  const std::string inter = "requesting interstitial with AdUnit: " + kInter;
  const std::string reward = "requesting rewarded video with AdUnit: " + kReward;
  while (Logged(inter) == 0) Frames(1);
  ads().RequestBanner();
  // The failures come back in the next frame; interstitial and rewarded ask again at once.
  Frames(1);
  EXPECT_EQ(Logged(inter), 2);
  EXPECT_EQ(Logged(reward), 2);
  EXPECT_EQ(Logged(banner), 1);
  RunFor(0.45);
  EXPECT_EQ(Logged(banner), 1);
  RunFor(0.1);
  EXPECT_EQ(Logged(banner), 2);
  EXPECT_FALSE(ads().intestetialloaded);
}

TEST_F(AdsTest, RewardedEventsStoreTheStatusAndAskForAnotherVideo) {
  Start();
  RunFor(1);
  const std::string request = "requesting rewarded video with AdUnit: " + kReward;
  struct Case {
    const char* name;
    std::function<void(AdManager&)> event;
    int reward;  // -1: unchanged
  };
  const Case cases[] = {
      {"shown", [](AdManager& a) { a.RewardedVideoCompleted(kReward); }, 1},
      {"reward", [](AdManager& a) { a.OnRewardedVideoReceivedRewardEvent(kReward, "Coins", 5); },
       1},
      {"failed to load", [](AdManager& a) { a.OnRewardedVideoFailedEvent(kReward, "no fill"); },
       -1},
      {"failed to play",
       [](AdManager& a) { a.OnRewardedVideoFailedToPlayEvent(kReward, "no video"); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng.settings().SetInt("reward", 7);
    const int before = Logged(request);
    c.event(ads());
    EXPECT_EQ(Setting("reward"), c.reward < 0 ? 7 : c.reward);
    EXPECT_EQ(Logged(request), before + 1);
  }
  const int before = Logged(request);
  ads().OnRewardedVideoClosedEvent(kReward);
  ads().OnAdLoadedEvent(kBanner, 50);
  EXPECT_EQ(Logged(request), before);
}

TEST_F(AdsTest, AVideoShownBeforeItLoadedStoresFailedToPlay) {
  config.sdkFill.loadLatencySeconds = 100;
  Start();
  Frames(1);
  ads().showRewardedVideo();
  EXPECT_EQ(LinesWith("rewarded video"),
            (std::vector<std::string>{"showing rewarded video with AdUnit: " + kReward,
                                      "requesting rewarded video with AdUnit: " + kReward}));
  Frames(1);
  EXPECT_EQ(Setting("reward"), 2);
  EXPECT_EQ(Logged("requesting rewarded video with AdUnit: " + kReward), 2);
}

// ---- Consent ----------------------------------------------------------------------------

TEST_F(AdsTest, TheConsentDialogIsLoadedAndShownOnlyWhereGdprApplies) {
  struct Case {
    const char* name;
    adsdk::GdprApplicable region;
    bool force;
    int stored;  // consent status in the SDK's key
    bool do_not_track;
    bool loads;
    bool shows;
  };
  const Case cases[] = {
      {"applies, unknown", adsdk::GdprApplicable::True, false, 0, false, true, true},
      {"forced, denied", adsdk::GdprApplicable::False, true, 1, false, true, true},
      {"applies, potential whitelist", adsdk::GdprApplicable::True, false, 3, false, true, false},
      {"applies, consented", adsdk::GdprApplicable::True, false, 4, false, true, false},
      {"applies, do not track", adsdk::GdprApplicable::True, false, 0, true, true, false},
      {"does not apply", adsdk::GdprApplicable::False, false, 0, false, false, false},
      {"not known", adsdk::GdprApplicable::Unknown, false, 0, false, false, false},
  };
  Start();
  Frames(1);  // the controller has started and configured its SDK
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    adsdk::MediationSdk::ResetForTests();
    eng.settings().DeleteKey(platform::settings::kAdsGdprForced.key());
    eng.settings().SetInt(platform::settings::kAdsConsent.key(), c.stored);
    adsdk::FillConfig fill;
    fill.loadLatencySeconds = 0;
    fill.gdprApplies = c.region;
    fill.doNotTrack = c.do_not_track;
    sdk().Configure(fill);
    sdk().Initialize(kBanner);
    Frames(1);
    if (c.force) sdk().ForceGdprApplicable();
    // Where the answer is missing the controller may already have asked by itself.
    const int loads = Calls("LoadConsentDialog");
    ads().LoadConsent();
    EXPECT_EQ(Calls("LoadConsentDialog") - loads, c.loads ? 1 : 0);
    Frames(1);
    const int shows = Calls("ShowConsentDialog");
    ads().ShowConsent();
    EXPECT_EQ(Calls("ShowConsentDialog") - shows, c.shows ? 1 : 0);
    EXPECT_EQ(sdk().fullScreen() == adsdk::FullScreenKind::ConsentDialog, c.shows);
  }
  ads().GrantConsent();
  ads().RevokeConsent();
  EXPECT_EQ(Calls("GrantConsent"), 1);
  EXPECT_EQ(Calls("RevokeConsent"), 1);
}

TEST_F(AdsTest, SubscriptionsFollowTheEnabledState) {
  Start();
  Frames(1);
  ads().SetEnabled(false);
  EXPECT_EQ(sdk().OnInterstitialLoadedEvent.subscriberCount(), 0u);
  RunFor(1);
  EXPECT_FALSE(ads().intestetialloaded);  // the load arrived while nobody listened
  ads().SetEnabled(true);
  EXPECT_EQ(sdk().OnInterstitialLoadedEvent.subscriberCount(), 1u);
  ads().RequestInterstitial();
  RunFor(0.2);
  EXPECT_TRUE(ads().intestetialloaded);
}

}  // namespace
