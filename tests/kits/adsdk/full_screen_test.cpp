// Interstitials and rewarded videos are full-screen states: they block the game's input, leave
// the time scale alone, and are closed through the CloseAd button.
#include <gtest/gtest.h>

#include "engine/interface_layers.h"
#include "tests/kits/adsdk/sdk_fixture.h"

namespace {

class FullScreenTest : public SdkTest {
 protected:
  void LoadBoth() {
    Ready();
    sdk().RequestInterstitial(kUnit, "", "");
    RequestRewarded(kUnit);
    RunFor(0.5);
    ASSERT_TRUE(sdk().IsInterstitialReady(kUnit));
    ASSERT_TRUE(sdk().HasRewardedVideo(kUnit));
    events.clear();
  }
  std::string Countdown() {
    engine::GameObject* o = eng.Find("AdCountdown");
    return o ? o->GetComponent<engine::UiText>()->text : "(hidden)";
  }
  void ExpectUp(bool up) {
    EXPECT_EQ(eng.input().blocked(), up);
    engine::UiButton* close = Button("CloseAd");
    EXPECT_EQ(close != nullptr, up);
    if (close) {
      EXPECT_TRUE(close->ignoresInputBlock);
      // Drawn over everything else on screen.
      for (engine::UiElement* e : eng.ui().DrawList()) {
        if (e != close) {
          EXPECT_LE(e->order, close->order);
        }
      }
    }
  }
};

TEST_F(FullScreenTest, AnInterstitialCanBeClosedOnlyAfterFiveSecondsOfRealTime) {
  LoadBoth();
  eng.SetTimeScale(0);  // a paused mission asks for it
  const double shown_at = Now();
  sdk().ShowInterstitial(kUnit);
  EXPECT_TRUE(events.empty());
  ExpectUp(true);
  EXPECT_EQ(Countdown(), "Close in 5 s");
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"interstitial-shown " + kUnit}));
  EXPECT_FALSE(sdk().IsInterstitialReady(kUnit));

  while (Now() - shown_at < 5 - 2 * kDt) Frames(1);
  EXPECT_FALSE(Button("CloseAd")->interactable);
  EXPECT_FALSE(Button("CloseAd")->Click());
  EXPECT_FALSE(sdk().CloseFullScreen());
  EXPECT_EQ(sdk().fullScreen(), adsdk::FullScreenKind::Interstitial);

  EXPECT_EQ(Countdown(), "Close in 1 s");
  Frames(3);
  EXPECT_EQ(Countdown(), "(hidden)");
  ASSERT_TRUE(Button("CloseAd")->interactable);
  ASSERT_TRUE(Button("CloseAd")->Click());
  ExpectUp(false);
  EXPECT_EQ(sdk().fullScreen(), adsdk::FullScreenKind::None);
  Frames(1);
  EXPECT_TRUE(Has("interstitial-dismissed " + kUnit));
  EXPECT_EQ(eng.timeScale(), 0.f);
}

TEST_F(FullScreenTest, ARewardedVideoPlaysItsLengthThenPaysAndClosesItself) {
  LoadBoth();
  const double shown_at = Now();
  sdk().ShowRewardedVideo(kUnit, "");
  ExpectUp(true);
  EXPECT_TRUE(Button("CloseAd")->ignoresInputBlock);
  EXPECT_EQ(Countdown(), "Reward in 15 s");
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"rewarded-shown " + kUnit}));
  while (Now() - shown_at < 7.5) Frames(1);
  EXPECT_EQ(Countdown(), "Reward in 8 s");
  EXPECT_NEAR(eng.Find("AdProgress")->GetComponent<engine::UiImage>()->fillAmount, 0.5f, 0.01f);

  while (Now() - shown_at < 15 - kDt) Frames(1);
  EXPECT_EQ(events.size(), 1u);
  ExpectUp(true);
  Frames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"rewarded-shown " + kUnit,
                                              "rewarded-reward " + kUnit + " Coins 100",
                                              "rewarded-closed " + kUnit}));
  ExpectUp(false);
  EXPECT_EQ(eng.timeScale(), 1.f);
}

TEST_F(FullScreenTest, ClosingARewardedVideoEarlySendsClosedWithoutAReward) {
  LoadBoth();
  sdk().ShowRewardedVideo(kUnit, "");
  RunFor(3);
  ASSERT_TRUE(Button("CloseAd")->Click());
  ExpectUp(false);
  RunFor(20);
  EXPECT_EQ(events,
            (std::vector<std::string>{"rewarded-shown " + kUnit, "rewarded-closed " + kUnit}));
}

TEST_F(FullScreenTest, AVideoThatWasNeverLoadedOrIsUsedUpFailsToPlay) {
  LoadBoth();
  sdk().ShowRewardedVideo(kOther, "");  // never requested
  Frames(1);
  EXPECT_EQ(events,
            (std::vector<std::string>{"rewarded-failed-to-play " + kOther + " no video loaded"}));
  ExpectUp(false);

  sdk().ShowRewardedVideo(kUnit, "");
  sdk().ShowRewardedVideo(kUnit, "");  // the first show used it
  sdk().ShowInterstitial(kUnit);       // loaded, but the screen is taken
  Frames(1);
  EXPECT_TRUE(Has("rewarded-failed-to-play " + kUnit + " no video loaded"));
  EXPECT_TRUE(Has("interstitial-failed " + kUnit + " another advertisement is on screen"));
  EXPECT_EQ(sdk().fullScreen(), adsdk::FullScreenKind::RewardedVideo);
  EXPECT_TRUE(sdk().IsInterstitialReady(kUnit));  // a refused show does not use it up
}

TEST_F(FullScreenTest, TheConfiguredVideoLengthAndCloseDelayApply) {
  adsdk::FillConfig fill;
  fill.loadLatencySeconds = 0;
  fill.interstitialAfterFirstLevel = false;
  fill.rewardedVideoSeconds = 2;
  fill.interstitialCloseAfterSeconds = 0;
  sdk().Configure(fill);
  LoadBoth();
  sdk().ShowInterstitial(kUnit);
  Frames(1);
  EXPECT_TRUE(Button("CloseAd")->Click());
  Frames(1);
  sdk().ShowRewardedVideo(kUnit, "");
  RunFor(2.1);
  EXPECT_TRUE(Has("rewarded-reward " + kUnit + " Coins 100"));
}

TEST_F(FullScreenTest, AVideoOfNoLengthStillAnswersFromTheFrameLoopInOrder) {
  adsdk::FillConfig fill;
  fill.loadLatencySeconds = 0;
  fill.interstitialAfterFirstLevel = false;
  fill.rewardedVideoSeconds = 0;
  sdk().Configure(fill);
  LoadBoth();
  sdk().ShowRewardedVideo(kUnit, "");
  EXPECT_TRUE(events.empty());
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"rewarded-shown " + kUnit,
                                              "rewarded-reward " + kUnit + " Coins 100",
                                              "rewarded-closed " + kUnit}));
  ExpectUp(false);
}

// Each screen is an interface layer over the whole screen: taps go to it and no further, even
// though the game's input is blocked meanwhile.
TEST_F(FullScreenTest, TheScreensAreInterfaceLayersThatTakeEveryTap) {
  int game_taps = 0;
  auto& under = eng.CreateObject("GameButton").AddComponent<engine::UiButton>();
  under.rect = {0, 0, 1, 1};
  under.onClick = [&] { ++game_taps; };
  const auto centre = [&](const std::string& name) {
    const engine::Rect r = Button(name)->ScreenRect();
    return engine::Vec2{r.x + r.w / 2, r.y + r.h / 2};
  };
  engine::InterfaceLayers& layers = eng.interfaceLayers();

  LoadBoth();
  sdk().ShowInterstitial(kUnit);
  Frames(1);
  EXPECT_TRUE(layers.HoldsPointer()) << "the close control is greyed, but the ad is up";
  const engine::Vec2 close = centre("CloseAd");
  EXPECT_EQ(layers.TopAt({5, 1075}), layers.Find(adsdk::CreativeScreen::kLayerName));
  eng.input().QueueTap({5, 1075});
  Frames(1);
  EXPECT_EQ(game_taps, 0);
  RunFor(5.2);
  eng.input().QueueTap(close);
  Frames(1);
  EXPECT_EQ(sdk().fullScreen(), adsdk::FullScreenKind::None) << "a tap on Close closed it";
  EXPECT_EQ(game_taps, 0);
  EXPECT_EQ(layers.Find(adsdk::CreativeScreen::kLayerName), nullptr);

  sdk().LoadConsentDialog();
  RunFor(0.5);
  sdk().ShowConsentDialog();
  Frames(1);
  const engine::Vec2 accept = centre("ConsentAccept");
  eng.input().QueuePointerButton(0, true, accept);
  Frames(1);
  EXPECT_TRUE(layers.OwnsPress(adsdk::ConsentScreen::kLayerName));
  eng.input().QueuePointerButton(0, false, {5, 5});  // slid off the button: no answer
  Frames(1);
  EXPECT_EQ(sdk().fullScreen(), adsdk::FullScreenKind::ConsentDialog);
  eng.input().QueueTap(accept);
  Frames(1);
  EXPECT_EQ(sdk().fullScreen(), adsdk::FullScreenKind::None);
  EXPECT_EQ(game_taps, 0);
  eng.input().QueueTap({5, 5});
  Frames(1);
  EXPECT_EQ(game_taps, 1) << "with the screens gone the game has its taps back";
}

}  // namespace
