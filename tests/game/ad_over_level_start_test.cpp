// A timed level started from the level selection opens under the ad break and its interstitial.
// The player cannot play while they cover the screen, so the level's clock and its sounds wait
// for the ad to close, although the level's start sets the time scale to 1 as every scene does.
#include <gtest/gtest.h>

#include <memory>

#include "ads/ad_manager.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "kits/adsdk/mediation_sdk.h"
#include "platform/null_audio_output.h"
#include "session/game_manager.h"
#include "session/save_data.h"
#include "tests/support/game_fixture.h"

namespace {

class AdOverLevelStartTest : public testing_support::GameFixture {
 protected:
  adsdk::MediationSdk& sdk() { return adsdk::MediationSdk::Instance(); }
  const platform::NullAudioOutput& output() {
    return dynamic_cast<const platform::NullAudioOutput&>(eng->audio().output());
  }
  // Frames until `done`, at most `max_frames`; false when it never came.
  template <class F>
  bool FramesUntil(F done, int max_frames) {
    for (int i = 0; i < max_frames && !done(); ++i) Frame();
    return done();
  }
};

TEST_F(AdOverLevelStartTest, LevelTwosClockStartsWhenTheInterstitialCloses) {
  GameManager::Instance().Initialized = true;
  SaveData::Instance = std::make_shared<SaveData>(2, 0, false);
  StartIn("LevelSelection");
  Frame();
  sdk().NoteLevelPlayed();  // a level was played earlier in this run: interstitials fill
  Frame(90);                // an interstitial is loaded by now
  ASSERT_TRUE(Click("PlayLevel(2)"));
  ASSERT_TRUE(RunUntilScene("GamePlay", 120));
  Frame();
  EXPECT_EQ(eng->timeScale(), 1.f);  // the level's start set it; the hold stays
  EXPECT_TRUE(eng->gameTimeHeld());

  // The ad break's own countdown runs on real time, then the interstitial comes up.
  ASSERT_TRUE(
      FramesUntil([&] { return sdk().fullScreen() == adsdk::FullScreenKind::Interstitial; }, 600));
  const double game_time = eng->time().time;
  ASSERT_TRUE(FramesUntil([&] { return sdk().CanCloseFullScreen(); }, 600));
  EXPECT_EQ(TextOf("Timer_txt"), "01:59");  // its first tick, at the level's start
  EXPECT_EQ(eng->time().time, game_time);
  EXPECT_TRUE(output().paused());
  EXPECT_FALSE(eng->audio().paused());  // the game's own pause switch is untouched

  ASSERT_TRUE(Click("CloseAd"));
  Frame();
  EXPECT_FALSE(eng->gameTimeHeld());
  EXPECT_FALSE(output().paused());
  RunFor(3.f);
  EXPECT_EQ(TextOf("Timer_txt"), "01:56");
}

TEST_F(AdOverLevelStartTest, HoldsAreNamedAndLeaveTheTimeScaleToTheGame) {
  StartIn("GamePlay");
  Frame();
  eng->HoldGameTime("a");
  eng->HoldGameTime("a");  // holding twice under one name is one hold
  eng->HoldGameTime("b");
  eng->SetTimeScale(0.5f);
  const double before = eng->time().time;
  Frame(10);
  EXPECT_EQ(eng->time().time, before);
  EXPECT_EQ(eng->time().deltaTime, 0.f);
  EXPECT_EQ(eng->timeScale(), 0.5f);
  eng->ReleaseGameTime("a");
  Frame();
  EXPECT_EQ(eng->time().time, before);  // "b" still holds
  eng->ReleaseGameTime("b");
  eng->ReleaseGameTime("b");  // releasing what is not held does nothing
  Frame();
  EXPECT_FLOAT_EQ(static_cast<float>(eng->time().time - before), kDt * 0.5f);
}

}  // namespace

namespace {

class BannerInPlayTest : public testing_support::GameFixture {};

TEST_F(BannerInPlayTest, PlayMovesTheBannerToTheTopEdgeAndTheMenusBringItBack) {
  StartIn("MainMenu");
  RunFor(1.5f);  // the menu's facade asks for a banner
  ASSERT_NE(AdManager::Get(), nullptr);
  engine::Rect area;
  ASSERT_TRUE(AdManager::Get()->BannerArea(&area));
  EXPECT_NEAR(area.y + area.h, 1.f, 1e-4f) << "the menus keep it at the bottom";

  GameManager::Instance().CurrentLevel = 1;
  eng->LoadScene("GamePlay");
  Frame(2);
  ASSERT_TRUE(AdManager::Get()->BannerArea(&area));
  EXPECT_NEAR(area.y, 0.f, 1e-4f) << "between the thumbs no more";
  // Clear of the HUD's buttons, which the touch controls' rules keep clear in turn.
  const engine::Rect pause = Obj("PauseGame")->GetComponent<engine::UiButton>()->rect;
  EXPECT_TRUE(pause.x + pause.w <= area.x || pause.y >= area.y + area.h);

  eng->LoadScene("MainMenu");
  Frame(2);
  ASSERT_TRUE(AdManager::Get()->BannerArea(&area));
  EXPECT_NEAR(area.y + area.h, 1.f, 1e-4f);
}

}  // namespace
