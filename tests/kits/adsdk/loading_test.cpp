// Loading: every answer arrives from the frame hook after the configured latency, never inside
// the call; bad identifiers and unprepared units fail like a load; fill follows rate and seed.
#include <gtest/gtest.h>

#include "kits/adsdk/ad_unit_id.h"
#include "tests/kits/adsdk/sdk_fixture.h"

namespace {

struct CallCase {
  const char* name;
  void (*call)(adsdk::MediationSdk&, const std::string& unit);
  const char* event;  // first word of the one event the call leads to
  bool unloaded_unit = false;
};

const CallCase kCalls[] = {
    {"banner request",
     [](adsdk::MediationSdk& s, const std::string& u) {
       s.RequestBanner(u, adsdk::BannerPosition::TopCenter, adsdk::MaxBannerSize::Width320Height50,
                       "", "");
     },
     "banner-loaded"},
    {"interstitial request",
     [](adsdk::MediationSdk& s, const std::string& u) { s.RequestInterstitial(u, "", ""); },
     "interstitial-loaded"},
    {"rewarded request",
     [](adsdk::MediationSdk& s, const std::string& u) {
       s.RequestRewardedVideo(u, {}, "", "", 0, 0, "");
     },
     "rewarded-loaded"},
    {"interstitial shown unloaded",
     [](adsdk::MediationSdk& s, const std::string& u) { s.ShowInterstitial(u); },
     "interstitial-failed", true},
    {"rewarded shown unloaded",
     [](adsdk::MediationSdk& s, const std::string& u) { s.ShowRewardedVideo(u, ""); },
     "rewarded-failed-to-play", true},
    {"consent dialog load",
     [](adsdk::MediationSdk& s, const std::string&) { s.LoadConsentDialog(); }, "consent-loaded"},
};

TEST_F(SdkTest, NoEventIsDeliveredInsideTheCallThatCausedItEvenWithoutLatency) {
  Fill(/*latency=*/0);
  Ready();
  Frames(1);
  for (const CallCase& c : kCalls) {
    SCOPED_TRACE(c.name);
    events.clear();
    c.call(sdk(), c.unloaded_unit ? kOther : kUnit);
    EXPECT_TRUE(events.empty());
    Frames(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind(c.event, 0), 0u) << events[0];
  }
}

TEST_F(SdkTest, AHandlerThatCallsBackWaitsForTheNextFrameForItsAnswer) {
  Fill(/*latency=*/0, /*failure_rate=*/1);
  Ready();
  int failures = 0;
  auto retry =
      sdk().OnRewardedVideoFailedEvent.Subscribe([&](const std::string& unit, const std::string&) {
        ++failures;
        RequestRewarded(unit);  // as the game does: at once, no back-off
      });
  RequestRewarded(kUnit);
  Frames(5);
  EXPECT_EQ(failures, 5);  // one answer per frame, not a loop inside one frame
}

TEST_F(SdkTest, LoadsArriveAfterTheLatencyInRealTimeAlsoWhileTheGameIsPaused) {
  Fill(/*latency=*/1.0f);
  Ready();
  eng.SetTimeScale(0);
  const double asked = Now();
  sdk().RequestInterstitial(kUnit, "", "");
  while (!Has("interstitial-loaded " + kUnit) && Now() - asked < 3) Frames(1);
  EXPECT_GE(Now() - asked, 1.0 - 1e-4);
  EXPECT_LT(Now() - asked, 1.0 + 2 * kDt);
  EXPECT_TRUE(sdk().IsInterstitialReady(kUnit));
  EXPECT_EQ(eng.timeScale(), 0.f);
}

TEST_F(SdkTest, BadIdentifiersAreRejectedWithALoadFailureForEveryKind) {
  Ready();
  const std::string bad[] = {"",
                             " ",
                             "0123456789ABCDEF0123456789ABCDEF",
                             "0123456789abcdef0123456789abcde",
                             "0123456789abcdef0123456789abcdef0",
                             "0123456789abcdeg0123456789abcdef",
                             std::string("0123456789abcdef\0"
                                         "123456789abcdef",
                                         32),
                             "0123456789abcdef 123456789abcdef"};
  for (const std::string& unit : bad) {
    SCOPED_TRACE(unit);
    EXPECT_FALSE(adsdk::IsValidAdUnitId(unit));
    events.clear();
    sdk().LoadBannerPlugins({unit});
    sdk().LoadInterstitialPlugins({unit});
    sdk().LoadRewardedVideoPlugins({unit});
    sdk().RequestBanner(unit, adsdk::BannerPosition::Centered,
                        adsdk::MaxBannerSize::Width300Height50, "", "");
    sdk().RequestInterstitial(unit, "", "");
    RequestRewarded(unit);
    sdk().ShowInterstitial(unit);
    sdk().ShowRewardedVideo(unit, "");
    RunFor(0.5);
    EXPECT_TRUE(Has("banner-failed " + unit + " invalid ad unit id"));
    EXPECT_TRUE(Has("interstitial-failed " + unit + " invalid ad unit id"));
    EXPECT_TRUE(Has("rewarded-failed " + unit + " invalid ad unit id"));
    EXPECT_TRUE(Has("interstitial-failed " + unit + " no interstitial ready"));
    EXPECT_TRUE(Has("rewarded-failed-to-play " + unit + " no video loaded"));
    EXPECT_EQ(sdk().fullScreen(), adsdk::FullScreenKind::None);
  }
  EXPECT_TRUE(adsdk::IsValidAdUnitId(kUnit));
}

TEST_F(SdkTest, RequestsBeforeInitialisingOrWithoutHandlersFail) {
  RequestRewarded(kUnit);
  RunFor(0.5);
  EXPECT_TRUE(Has("rewarded-failed " + kUnit + " SDK not initialised"));

  sdk().Initialize(kUnit);
  sdk().LoadInterstitialPlugins({kUnit});
  events.clear();
  RequestRewarded(kUnit);  // rewarded handlers were never loaded
  sdk().RequestInterstitial(kUnit, "", "");
  RunFor(0.5);
  EXPECT_TRUE(Has("rewarded-failed " + kUnit + " no handler for ad unit; load its plugins first"));
  EXPECT_TRUE(Has("interstitial-loaded " + kUnit));
  EXPECT_TRUE(Has("initialised " + kUnit));
}

TEST_F(SdkTest, OneLoadPerUnitAtATimeAndAReadyAdIsReportedAgain) {
  Ready();
  sdk().RequestInterstitial(kUnit, "", "");
  sdk().RequestInterstitial(kUnit, "", "");
  RunFor(0.5);
  EXPECT_EQ(std::count(events.begin(), events.end(), "interstitial-loaded " + kUnit), 1);
  sdk().RequestInterstitial(kUnit, "", "");
  Frames(1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "interstitial-loaded " + kUnit), 2);
}

TEST_F(SdkTest, FailureRateDecidesTheFillAndTheSeedRepeatsIt) {
  auto outcomes = [this](float rate, uint32_t seed) {
    adsdk::MediationSdk::ResetForTests();
    events.clear();
    subs.clear();
    auto loaded = sdk().OnRewardedVideoLoadedEvent.Subscribe(
        [this](const std::string&) { events.push_back("L"); });
    auto failed = sdk().OnRewardedVideoFailedEvent.Subscribe(
        [this](const std::string&, const std::string&) { events.push_back("F"); });
    Fill(0, rate, seed);
    Ready();
    for (int i = 0; i < 40; ++i) {
      RequestRewarded(kUnit);
      Frames(1);
      sdk().ShowRewardedVideo(kUnit, "");  // uses a loaded video up so the next load is new
      sdk().CloseFullScreen();
      Frames(1);
    }
    std::string seq;
    for (const auto& e : events) seq += e;
    return seq;
  };
  EXPECT_EQ(outcomes(0, 7), std::string(40, 'L'));
  EXPECT_EQ(outcomes(1, 7), std::string(40, 'F'));
  const std::string half = outcomes(0.5f, 7);
  EXPECT_EQ(half, outcomes(0.5f, 7));
  EXPECT_NE(half.find('L'), std::string::npos);
  EXPECT_NE(half.find('F'), std::string::npos);
  EXPECT_NE(half, outcomes(0.5f, 8));
}

TEST_F(SdkTest, BannersLoadShowHideAndDestroyAndADestroyDropsALoadUnderWay) {
  Ready();
  sdk().RequestBanner(kUnit, adsdk::BannerPosition::BottomCenter,
                      adsdk::MaxBannerSize::Width320Height50, "", "");
  RunFor(0.5);
  EXPECT_TRUE(Has("banner-loaded " + kUnit + " 50"));
  ASSERT_TRUE(sdk().IsBannerVisible(kUnit));
  engine::GameObject* banner = eng.Find("AdBanner");
  ASSERT_NE(banner, nullptr);
  const engine::Rect rect = banner->GetComponent<engine::UiPanel>()->rect;
  EXPECT_NEAR(rect.y + rect.h, 1.f, 1e-5);  // at the bottom
  EXPECT_NEAR(rect.x + rect.w / 2, 0.5f, 1e-5);

  sdk().ShowBanner(kUnit, false);
  EXPECT_FALSE(sdk().IsBannerVisible(kUnit));
  EXPECT_EQ(eng.Find("AdBanner"), nullptr);
  sdk().ShowBanner(kUnit, true);
  EXPECT_TRUE(sdk().IsBannerVisible(kUnit));

  sdk().DestroyBanner(kUnit);
  Frames(1);
  EXPECT_FALSE(sdk().IsBannerLoaded(kUnit));
  EXPECT_EQ(eng.FindIncludingInactive("AdBanner"), nullptr);

  events.clear();
  sdk().RequestBanner(kUnit, adsdk::BannerPosition::TopLeft, adsdk::MaxBannerSize::Width300Height50,
                      "", "");
  sdk().DestroyBanner(kUnit);
  RunFor(0.5);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(sdk().IsBannerLoaded(kUnit));
}

}  // namespace
