#include "platform/sdl_audio/sdl_mixer_output.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/engine.h"
#include "platform/clips.h"

namespace platform {
namespace {

class SdlMixerOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    out_ = SdlMixerOutput::Open(&error);
    if (!out_) GTEST_SKIP() << error;
  }
  std::unique_ptr<SdlMixerOutput> out_;
};

TEST_F(SdlMixerOutputTest, VoicesPlayStopAndNeverReachALaterSound) {
  const auto first = out_->Play(clips::kMusicLoop, AudioBus::Effects, 0.5f, true);
  ASSERT_GE(first, 0);
  EXPECT_TRUE(out_->IsPlaying(first));
  out_->Stop(first);
  EXPECT_FALSE(out_->IsPlaying(first));
  const auto second = out_->Play(clips::kMusicLoop, AudioBus::Effects, 0.5f, true);
  ASSERT_GE(second, 0);
  EXPECT_NE(second, first);
  out_->Stop(first);
  out_->SetVoiceVolume(first, 0);
  EXPECT_TRUE(out_->IsPlaying(second));
  out_->Stop(second);
}

TEST_F(SdlMixerOutputTest, TheGamesVolumeAndPauseReachTheMix) {
  // The settings' mute and a frozen mission go through the engine's listener, not to the mixer
  // directly: that path must arrive.
  engine::Engine eng;
  platform::SdlMixerOutput* mixer = out_.get();
  eng.SetAudioOutput(std::shared_ptr<AudioOutput>(std::move(out_)));
  const auto voice = mixer->Play(clips::kMusicLoop, AudioBus::Effects, 1, true);
  ASSERT_GE(voice, 0);
  eng.audio().SetPaused(true);
  EXPECT_TRUE(mixer->mix().paused());
  EXPECT_TRUE(mixer->IsPlaying(voice)) << "a paused sound is held, not dropped";
  eng.audio().SetPaused(false);
  EXPECT_FALSE(mixer->mix().paused());
  mixer->Stop(voice);
  eng.SetAudioOutput(nullptr);
}

TEST_F(SdlMixerOutputTest, ARapidBurstOfOneClipKeepsToItsCap) {
  for (int i = 0; i < 12; ++i) out_->Play(clips::kShotRifle, AudioBus::Effects, 1, false);
  EXPECT_EQ(out_->mix().VoicesOf(clips::kShotRifle), MixBus::kMaxVoicesPerClip);
}

TEST_F(SdlMixerOutputTest, UnknownClipsAreReportedOnceAndGiveNoVoice) {
  std::vector<std::string> reported;
  out_->onUnknownClip = [&](std::string_view name) { reported.emplace_back(name); };
  EXPECT_LT(out_->Play("no_such_clip", AudioBus::Effects, 1, false), 0);
  EXPECT_LT(out_->Play("no_such_clip", AudioBus::Effects, 1, false), 0);
  EXPECT_EQ(reported, std::vector<std::string>{"no_such_clip"});
  EXPECT_FALSE(out_->IsPlaying(-1));
  out_->Stop(-1);  // harmless
}

}  // namespace
}  // namespace platform
