// A new install with the shipped content: the consent question comes before any ad, the splash
// waits for the answer, and interstitials keep to the ad server's pacing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ads/ad_manager.h"
#include "kits/adsdk/mediation_sdk.h"
#include "platform/settings_store.h"
#include "tests/support/game_fixture.h"

namespace {

class FirstStartTest : public testing_support::GameFixture {
 protected:
  FirstStartTest() { eng->settings().DeleteKey("adsdk.consent"); }
  adsdk::MediationSdk& sdk() { return adsdk::MediationSdk::Instance(); }
  int Requests() const {
    const auto& calls = adsdk::MediationSdk::Instance().callLog();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& c) {
      return c.rfind("Request", 0) == 0 || c.rfind("Show", 0) == 0;
    }));
  }
};

TEST_F(FirstStartTest, TheConsentQuestionComesBeforeAnyAdAndTheSplashWaitsForIt) {
  StartIn("SplashScreen");
  for (int i = 0; i < 600 && sdk().fullScreen() != adsdk::FullScreenKind::ConsentDialog; ++i)
    Frame();
  ASSERT_EQ(sdk().fullScreen(), adsdk::FullScreenKind::ConsentDialog);
  EXPECT_EQ(Requests(), 1) << "only the question itself has been shown";
  Frame(600);  // ten seconds, far past the splash's wait
  EXPECT_EQ(eng->activeScene().name(), "SplashScreen");
  EXPECT_EQ(Requests(), 1);

  ASSERT_TRUE(Click("ConsentDecline"));
  ASSERT_TRUE(RunUntilScene("MainMenu", 600));
  Frame(120);
  EXPECT_GT(Requests(), 1);
  for (const adsdk::ServerRequest& r : sdk().serverRequests())
    EXPECT_FALSE(r.personalised) << r.kind << " after a decline";
  // Asked for at every moment the game names, an interstitial fills only once a level has been
  // played in the process.
  ASSERT_NE(AdManager::Get(), nullptr);
  EXPECT_FALSE(AdManager::Get()->intestetialloaded);
  EXPECT_EQ(Setting("adsdk.consent"), 1);
}

}  // namespace
