// The ad server's pacing of interstitials, its personal data rule, and a turned screen.
#include <gtest/gtest.h>

#include "platform/settings_keys.h"
#include "tests/kits/adsdk/sdk_fixture.h"

namespace {

class PacingTest : public SdkTest {
 protected:
  void Paced(float interval, bool after_first_level) {
    adsdk::FillConfig fill;
    fill.loadLatencySeconds = 0.2f;
    fill.interstitialCloseAfterSeconds = 0;
    fill.interstitialIntervalSeconds = interval;
    fill.interstitialAfterFirstLevel = after_first_level;
    sdk().Configure(fill);
    Ready();
  }
  // Shows the unit's interstitial and closes it at once.
  void ShowAndClose(const std::string& unit) {
    sdk().ShowInterstitial(unit);
    Frames(1);
    ASSERT_EQ(sdk().fullScreen(), adsdk::FullScreenKind::Interstitial);
    ASSERT_TRUE(sdk().CloseFullScreen());
    Frames(1);
  }
};

TEST_F(PacingTest, NothingFillsBeforeALevelIsPlayedThenALoadFillsAfterItsLatency) {
  Paced(0, true);
  sdk().RequestInterstitial(kUnit, "", "");
  RunFor(30);
  EXPECT_FALSE(sdk().IsInterstitialReady(kUnit));
  EXPECT_FALSE(Has("interstitial-failed " + kUnit + " no fill")) << "a held load is no failure";
  sdk().RequestInterstitial(kUnit, "", "");  // one load per unit at a time, still
  sdk().NoteLevelPlayed();
  RunFor(0.1);
  EXPECT_FALSE(sdk().IsInterstitialReady(kUnit));
  RunFor(0.2);
  EXPECT_TRUE(sdk().IsInterstitialReady(kUnit));
  EXPECT_EQ(std::count(events.begin(), events.end(), "interstitial-loaded " + kUnit), 1);
}

TEST_F(PacingTest, AfterAShowTheNextFillWaitsForTheIntervalInRealTime) {
  Paced(90, false);
  sdk().RequestInterstitial(kUnit, "", "");
  RunFor(0.3);
  ASSERT_TRUE(sdk().IsInterstitialReady(kUnit));
  const double shown_at = Now();
  ShowAndClose(kUnit);
  sdk().RequestInterstitial(kUnit, "", "");
  eng.SetTimeScale(0);  // a paused game: real time still passes
  while (!sdk().IsInterstitialReady(kUnit) && Now() < shown_at + 200) Frames(1);
  EXPECT_TRUE(sdk().IsInterstitialReady(kUnit));
  EXPECT_NEAR(Now() - shown_at, 90, 0.1);
}

TEST_F(PacingTest, ASecondUnitFilledEarlierIsRefusedWithinTheInterval) {
  Paced(90, false);
  sdk().RequestInterstitial(kUnit, "", "");
  sdk().RequestInterstitial(kOther, "", "");
  RunFor(0.3);
  ASSERT_TRUE(sdk().IsInterstitialReady(kUnit));
  ASSERT_TRUE(sdk().IsInterstitialReady(kOther));
  ShowAndClose(kUnit);
  events.clear();
  sdk().ShowInterstitial(kOther);
  Frames(1);
  EXPECT_EQ(sdk().fullScreen(), adsdk::FullScreenKind::None);
  EXPECT_TRUE(Has("interstitial-failed " + kOther + " frequency cap"));
  EXPECT_TRUE(sdk().IsInterstitialReady(kOther)) << "kept for later";
  RunFor(90);
  sdk().ShowInterstitial(kOther);
  Frames(1);
  EXPECT_EQ(sdk().fullScreen(), adsdk::FullScreenKind::Interstitial);
}

TEST_F(PacingTest, RequestsCarryPersonalDataOnlyWithConsent) {
  struct Case {
    const char* name;
    adsdk::GdprApplicable region;
    adsdk::ConsentStatus stored;
    bool do_not_track;
    bool personalised;
  };
  const Case cases[] = {
      {"applies, not asked yet", adsdk::GdprApplicable::True, adsdk::ConsentStatus::Unknown, false,
       false},
      {"applies, declined", adsdk::GdprApplicable::True, adsdk::ConsentStatus::Denied, false,
       false},
      {"applies, accepted", adsdk::GdprApplicable::True, adsdk::ConsentStatus::Consented, false,
       true},
      {"not known", adsdk::GdprApplicable::Unknown, adsdk::ConsentStatus::Unknown, false, false},
      {"does not apply", adsdk::GdprApplicable::False, adsdk::ConsentStatus::Unknown, false, true},
      {"do not track", adsdk::GdprApplicable::False, adsdk::ConsentStatus::Consented, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    adsdk::MediationSdk::ResetForTests();
    eng.settings().SetInt(platform::settings::kAdsConsent.key(), static_cast<int>(c.stored));
    adsdk::FillConfig fill;
    fill.loadLatencySeconds = 0;
    fill.gdprApplies = c.region;
    fill.doNotTrack = c.do_not_track;
    sdk().Configure(fill);
    Ready();
    Frames(1);
    RequestRewarded(kUnit);
    sdk().RequestBanner(kUnit, adsdk::BannerPosition::TopCenter,
                        adsdk::MaxBannerSize::Width320Height50, "", "");
    ASSERT_EQ(sdk().serverRequests().size(), 2u);
    for (const adsdk::ServerRequest& r : sdk().serverRequests())
      EXPECT_EQ(r.personalised, c.personalised) << r.kind;
  }
}

TEST_F(PacingTest, ATurnedScreenLaysOutTheBannerAndTheFullScreenStateAgain) {
  Paced(0, false);
  eng.screen().width = 1280;
  eng.screen().height = 720;
  Frames(1);
  sdk().RequestBanner(kUnit, adsdk::BannerPosition::BottomCenter,
                      adsdk::MaxBannerSize::Width320Height50, "", "");
  sdk().RequestInterstitial(kUnit, "", "");
  RunFor(0.3);
  engine::Rect before;
  ASSERT_TRUE(sdk().BannerArea(kUnit, &before));
  sdk().ShowInterstitial(kUnit);
  Frames(1);
  const engine::Rect close_before = Button("CloseAd")->rect;
  eng.screen().width = 720;
  eng.screen().height = 1280;
  Frames(1);
  engine::Rect after;
  ASSERT_TRUE(sdk().BannerArea(kUnit, &after));
  EXPECT_NEAR(after.w * 720, 320, 0.5) << "a banner keeps its pixel size";
  EXPECT_NEAR(after.y + after.h, 1, 1e-4) << "and its place at the bottom";
  EXPECT_NE(before, after);
  ASSERT_NE(Button("CloseAd"), nullptr);
  EXPECT_NE(Button("CloseAd")->rect, close_before);
  EXPECT_TRUE(eng.input().blocked());
  EXPECT_TRUE(sdk().CloseFullScreen());
  Frames(1);
  EXPECT_EQ(Button("CloseAd"), nullptr);
  // Moved elsewhere, it keeps the same creative in its new place.
  sdk().SetBannerPosition(kUnit, adsdk::BannerPosition::TopCenter);
  ASSERT_TRUE(sdk().BannerArea(kUnit, &after));
  EXPECT_NEAR(after.y, 0, 1e-4);
}

}  // namespace
