// The first start where GDPR applies: the controller asks the consent question before any ad
// is requested, sends what waited once it is answered, and a later start with the answer on
// record asks nothing.
#include <gtest/gtest.h>

#include "tests/ads/ads_fixture.h"

namespace {

class ConsentFirstTest : public AdsTest {
 protected:
  ConsentFirstTest() {
    eng.settings().DeleteKey(platform::settings::kAdsConsent.key());
    config.sdkFill.gdprApplies = adsdk::GdprApplicable::True;
    config.AutoLoadBannerOnStart = true;
  }
  int Requests() { return Calls("Request"); }
  bool Asking() { return sdk().fullScreen() == adsdk::FullScreenKind::ConsentDialog; }
};

TEST_F(ConsentFirstTest, TheQuestionComesBeforeAnyRequestAndTheAnswerReleasesThem) {
  Start();
  RunFor(5);  // real time: the question holds game time, so the start-up requests wait too
  EXPECT_TRUE(Asking());
  EXPECT_EQ(Requests(), 0) << "nothing was asked of the ad server before the answer";
  // What the game asks for meanwhile (a menu's facade does at its start) waits as well.
  ads().RequestRewarded();
  ads().RequestBanner();
  ads().RequestBanner();
  EXPECT_TRUE(ads().RequestsWaitForConsent());
  EXPECT_EQ(Requests(), 0);
  EXPECT_EQ(Logged("AdManager: ad requests wait for the consent answer"), 1);
  ads().ShowInterstitial();  // nothing loaded: the usual way, a log line only
  EXPECT_FALSE(ads().ShowIntestetial);

  ASSERT_TRUE(Click("ConsentAccept"));
  Frames(2);
  EXPECT_FALSE(ads().RequestsWaitForConsent());
  EXPECT_EQ(Calls("RequestBanner"), 1) << "each kind that waited goes once";
  EXPECT_EQ(Calls("RequestRewardedVideo"), 1);
  RunFor(4);  // the start-up's own requests, on game time
  EXPECT_EQ(Calls("RequestInterstitial"), 1);
  for (const adsdk::ServerRequest& r : sdk().serverRequests()) EXPECT_TRUE(r.personalised);
  EXPECT_EQ(eng.settings().GetInt(platform::settings::kAdsConsent.key()),
            static_cast<int>(adsdk::ConsentStatus::Consented));
}

TEST_F(ConsentFirstTest, ADeclineStillServesAdsWithoutPersonalDataAndIsNotAskedAgain) {
  Start();
  RunFor(1);
  ASSERT_TRUE(Asking());
  ASSERT_TRUE(Click("ConsentDecline"));
  RunFor(1);
  ASSERT_FALSE(sdk().serverRequests().empty());
  for (const adsdk::ServerRequest& r : sdk().serverRequests()) EXPECT_FALSE(r.personalised);
  EXPECT_TRUE(ads().intestetialloaded);

  // The next start of the SDK reads the answer back from the store: no question, no wait.
  adsdk::MediationSdk::ResetForTests();
  sdk().Configure(config.sdkFill);
  sdk().Initialize(kBanner);
  RunFor(1);
  EXPECT_FALSE(Asking());
  EXPECT_EQ(Calls("LoadConsentDialog"), 0);
  EXPECT_FALSE(ads().RequestsWaitForConsent());
  ads().RequestInterstitial();
  EXPECT_EQ(Calls("RequestInterstitial"), 1);
}

TEST_F(ConsentFirstTest, WhereGdprDoesNotApplyNothingIsAskedAndNothingWaits) {
  config.sdkFill.gdprApplies = adsdk::GdprApplicable::False;
  Start();
  RunFor(1);
  EXPECT_FALSE(Asking());
  EXPECT_EQ(Calls("LoadConsentDialog"), 0);
  EXPECT_EQ(Calls("RequestInterstitial"), 1);
  EXPECT_EQ(Logged("AdManager: ad requests wait for the consent answer"), 0);
}

TEST_F(ConsentFirstTest, ForcedGdprLaterStopsRequestsUntilTheQuestionIsAnswered) {
  // The region is not known, so ads go out without personal data; the menu's facade then forces
  // GDPR, and from there on the question comes first.
  config.sdkFill.gdprApplies = adsdk::GdprApplicable::Unknown;
  Start();
  RunFor(1);
  EXPECT_FALSE(Asking());
  const int before = Requests();
  EXPECT_GT(before, 0);
  sdk().ForceGdprApplicable();
  RunFor(1);
  EXPECT_TRUE(Asking());
  ads().RequestRewarded();
  EXPECT_EQ(Requests(), before);
  ASSERT_TRUE(Click("ConsentAccept"));
  Frames(2);
  EXPECT_EQ(Requests(), before + 1);
}

}  // namespace
