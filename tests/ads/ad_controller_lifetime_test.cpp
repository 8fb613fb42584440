// One controller per process: the first one created survives scene loads, later copies remove
// themselves, and callers without a controller get an error line instead of a crash.
#include <gtest/gtest.h>

#include "ads/rewarded_video_compl.h"
#include "ads/vornic_ads_manager.h"
#include "tests/ads/ads_fixture.h"

namespace {

TEST_F(AdsTest, ASecondControllerInALaterSceneRemovesItselfAndLeavesTheFirstInCharge) {
  Start();
  AddScene("B", [](engine::Scene& s) { s.CreateObject("BMarker"); });
  RunFor(1);
  AdManager* first = AdManager::Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(&first->gameObject().scene(), &eng.keepAliveScene());

  for (const char* scene : {"B", "A", "B"}) {
    SCOPED_TRACE(scene);
    eng.LoadScene(scene);
    Frames(2);
    ASSERT_EQ(eng.activeScene().name(), scene);
    EXPECT_EQ(AdManager::Get(), first);
    EXPECT_EQ(eng.FindObjectsOfType<AdManager>(), (std::vector<AdManager*>{first}));
    for (const auto& o : eng.activeScene().objects()) EXPECT_NE(o->name(), "AdManager");
  }
  EXPECT_EQ(Calls("Initialize"), 1);
  EXPECT_EQ(sdk().OnInterstitialLoadedEvent.subscriberCount(), 1u);
  // The copies never started: one start-up's worth of requests, and still one ad break.
  EXPECT_EQ(Logged("requesting interstitial with AdUnit: " + kInter), 1);
  ASSERT_TRUE(first->intestetialloaded);
  first->ShowInterstitial();
  EXPECT_TRUE(Overlay()->activeInHierarchy());
}

TEST_F(AdsTest, WithoutAControllerCallersGetAnErrorLineAndNothingElse) {
  AddScene(
      "NoAds",
      [](engine::Scene& s) {
        auto& o = s.CreateObject("Facade");
        o.AddComponent<Vornic_AdsManager>();
        o.AddComponent<Rewarded_video_compl>();
      },
      /*controller=*/false);
  Frames(1);
  EXPECT_EQ(AdManager::Get(), nullptr);
  EXPECT_EQ(AdManager::Require("ShowInterstitial"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "No AdManager in the running game: ShowInterstitial ignored"));
  EXPECT_TRUE(log.Contains(
      engine::LogLevel::Error,
      "No AdManager in the running game: Vornic_AdsManager start-up requests ignored"));
  EXPECT_TRUE(log.Contains(
      engine::LogLevel::Error,
      "No AdManager in the running game: Rewarded_video_compl RequestRewarded ignored"));
  auto* facade = eng.FindObjectOfType<Vornic_AdsManager>();
  facade->ShowRewardedVideo();
  facade->ShowBanner();
  eng.FindObjectOfType<Rewarded_video_compl>()->show_Intersitail_ads();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "No AdManager in the running game: ShowRewardedVideo ignored"));
  Frames(1);
}

TEST_F(AdsTest, AControllerWithoutConfiguredUnitsReportsItAndRunsWithoutAds) {
  config = AdConfig{};
  Start();
  RunFor(1);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "AdManager: _bannerAdUnitsAndroid holds no AdUnit"));
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "AdManager: no AdUnit at all; the SDK is not started"));
  EXPECT_TRUE(ads()._bannerAdUnits.empty());
  EXPECT_EQ(Logged("No Interstitial AdUnits available"), 1);
  ads().ShowInterstitial();
  ads().showRewardedVideo();
  ads().ShowBanner();
  Frames(1);
  EXPECT_EQ(Calls("Initialize"), 0);
}

TEST_F(AdsTest, AMissingAdBreakOverlayIsReportedNotFatal) {
  AddScene(
      "Bare",
      [this](engine::Scene& s) {
        // A controller authored without its children.
        s.CreateObject("Bare").AddComponentWith<AdManager>(
            [this](AdManager& m) { ApplyAdConfig(m, config); });
      },
      /*controller=*/false);
  RunFor(1);
  ASSERT_NE(AdManager::Get(), nullptr);
  ads().ShowInterstitial();
  RunFor(config.IntestetailAdbreakDelay + 0.1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "AdManager: the ad-break overlay (child 1 of Bare) is missing"));
  EXPECT_EQ(sdk().fullScreen(), adsdk::FullScreenKind::Interstitial);
}

}  // namespace
