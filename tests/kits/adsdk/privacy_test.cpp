// GDPR applicability and consent: the SDK's own state, kept in the settings store.
#include <gtest/gtest.h>

#include "platform/settings_keys.h"
#include "tests/kits/adsdk/sdk_fixture.h"

namespace {

using adsdk::ConsentStatus;
using adsdk::GdprApplicable;

TEST_F(SdkTest, GdprIsUnknownUntilInitialisedThenTheRegionsAnswerUnlessForced) {
  for (GdprApplicable region :
       {GdprApplicable::Unknown, GdprApplicable::False, GdprApplicable::True}) {
    SCOPED_TRACE(adsdk::ToString(region));
    adsdk::MediationSdk::ResetForTests();
    eng.settings().DeleteKey(platform::settings::kAdsGdprForced.key());
    adsdk::FillConfig fill;
    fill.gdprApplies = region;
    sdk().Configure(fill);
    EXPECT_EQ(sdk().IsGdprApplicable(), GdprApplicable::Unknown);
    sdk().Initialize(kUnit);
    EXPECT_EQ(sdk().IsGdprApplicable(), GdprApplicable::Unknown);
    RunFor(0.5);
    EXPECT_EQ(sdk().IsGdprApplicable(), region);
    sdk().ForceGdprApplicable();
    EXPECT_EQ(sdk().IsGdprApplicable(), GdprApplicable::True);
    EXPECT_EQ(eng.settings().GetInt(platform::settings::kAdsGdprForced.key()), 1);
  }
}

TEST_F(SdkTest, ConsentDecisionsAreRecordedUnderTheSdksOwnKey) {
  struct Case {
    const char* name;
    bool whitelisted;
    bool do_not_track;
    void (*act)(adsdk::MediationSdk&);
    ConsentStatus expected;
  };
  const Case cases[] = {
      {"grant, not whitelisted", false, false, [](adsdk::MediationSdk& s) { s.GrantConsent(); },
       ConsentStatus::PotentialWhitelist},
      {"grant, whitelisted", true, false, [](adsdk::MediationSdk& s) { s.GrantConsent(); },
       ConsentStatus::Consented},
      {"revoke", true, false, [](adsdk::MediationSdk& s) { s.RevokeConsent(); },
       ConsentStatus::Denied},
      {"do not track wins", true, true, [](adsdk::MediationSdk& s) { s.GrantConsent(); },
       ConsentStatus::DoNotTrack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng.settings().DeleteKey(platform::settings::kAdsConsent.key());
    adsdk::FillConfig fill;
    fill.publisherWhitelisted = c.whitelisted;
    fill.doNotTrack = c.do_not_track;
    sdk().Configure(fill);
    c.act(sdk());
    EXPECT_EQ(sdk().CurrentConsentStatus(), c.expected);
  }
  // The record is the store's: a new SDK instance reads it back.
  sdk().Configure({});
  sdk().RevokeConsent();
  adsdk::MediationSdk::ResetForTests();
  EXPECT_EQ(sdk().CurrentConsentStatus(), ConsentStatus::Denied);
  EXPECT_EQ(eng.settings().GetInt(platform::settings::kAdsConsent.key()),
            static_cast<int>(ConsentStatus::Denied));
  eng.settings().SetInt(platform::settings::kAdsConsent.key(), 99);  // damaged: read as unknown
  EXPECT_EQ(sdk().CurrentConsentStatus(), ConsentStatus::Unknown);
}

TEST_F(SdkTest, TheConsentDialogLoadsShowsAndRecordsTheUsersAnswer) {
  Ready();
  sdk().ShowConsentDialog();
  Frames(1);
  EXPECT_TRUE(Has("consent-failed consent dialog not loaded"));
  EXPECT_EQ(sdk().fullScreen(), adsdk::FullScreenKind::None);

  for (bool accept : {true, false}) {
    SCOPED_TRACE(accept ? "accept" : "decline");
    events.clear();
    sdk().LoadConsentDialog();
    RunFor(0.5);
    ASSERT_TRUE(Has("consent-loaded"));
    sdk().ShowConsentDialog();
    EXPECT_TRUE(eng.input().blocked());
    EXPECT_EQ(Button("CloseAd"), nullptr);
    ASSERT_NE(Button("ConsentAccept"), nullptr);
    ASSERT_NE(Button("ConsentDecline"), nullptr);
    EXPECT_TRUE(Button("ConsentAccept")->ignoresInputBlock);
    Frames(1);
    ASSERT_TRUE(Button(accept ? "ConsentAccept" : "ConsentDecline")->Click());
    EXPECT_FALSE(eng.input().blocked());
    Frames(1);
    const ConsentStatus expected = accept ? ConsentStatus::Consented : ConsentStatus::Denied;
    EXPECT_EQ(sdk().CurrentConsentStatus(), expected);
    EXPECT_EQ(eng.settings().GetInt(platform::settings::kAdsConsent.key()),
              static_cast<int>(expected));
    EXPECT_TRUE(Has("consent-shown"));
    EXPECT_TRUE(Has("consent-dismissed"));
    EXPECT_TRUE(Has(accept ? "consent-changed unknown -> consented collect"
                           : "consent-changed consented -> denied no-collect"));
    EXPECT_FALSE(sdk().IsConsentDialogReady());  // a dialog is shown once
  }
}

}  // namespace
