#include "platform/sdl_audio/sdl_mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/engine.h"
#include "platform/sdl_audio/clip_names.h"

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
  const auto first = out_->Play(clips::kMusicLoop, 0.5f, true);
  ASSERT_GE(first, 0);
  EXPECT_TRUE(out_->IsPlaying(first));
  out_->Stop(first);
  EXPECT_FALSE(out_->IsPlaying(first));
  // The next sound may take the same channel; the old voice must not reach it.
  const auto second = out_->Play(clips::kMusicLoop, 0.5f, true);
  ASSERT_GE(second, 0);
  EXPECT_NE(second, first);
  out_->Stop(first);
  out_->SetVoiceVolume(first, 0);
  EXPECT_TRUE(out_->IsPlaying(second));
  out_->Stop(second);
}

TEST_F(SdlMixerOutputTest, PauseHoldsNewAndPlayingSounds) {
  const auto playing = out_->Play(clips::kMusicLoop, 1, true);
  out_->SetPaused(true);
  const auto started = out_->Play(clips::kBeep, 1, false);
  ASSERT_GE(started, 0);
  EXPECT_TRUE(out_->IsPlaying(playing));
  EXPECT_TRUE(out_->IsPlaying(started)) << "a paused sound is held, not dropped";
  EXPECT_EQ(Mix_Paused(-1), 2) << "both are held in the mixer";
  out_->SetPaused(false);
  EXPECT_EQ(Mix_Paused(-1), 0);
  out_->Stop(playing);
  out_->Stop(started);
}

TEST_F(SdlMixerOutputTest, TheGamesVolumeAndPauseReachTheMixer) {
  // The settings' mute and a frozen mission go through the engine's listener, not to the mixer
  // directly: that path must arrive.
  engine::Engine eng;
  platform::SdlMixerOutput* mixer = out_.get();
  eng.SetAudioOutput(std::shared_ptr<AudioOutput>(std::move(out_)));
  eng.audio().SetVolume(0.25f);
  EXPECT_EQ(Mix_MasterVolume(-1), 32);
  const auto voice = mixer->Play(clips::kMusicLoop, 1, true);
  ASSERT_GE(voice, 0);
  eng.audio().SetPaused(true);
  EXPECT_EQ(Mix_Paused(-1), 1);
  eng.audio().SetPaused(false);
  EXPECT_EQ(Mix_Paused(-1), 0);
  eng.audio().SetVolume(1);
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
  mixer->Stop(voice);
  eng.SetAudioOutput(nullptr);
}

TEST_F(SdlMixerOutputTest, UnknownClipsAreReportedOnceAndGiveNoVoice) {
  std::vector<std::string> reported;
  out_->onUnknownClip = [&](std::string_view name) { reported.emplace_back(name); };
  EXPECT_LT(out_->Play("no_such_clip", 1, false), 0);
  EXPECT_LT(out_->Play("no_such_clip", 1, false), 0);
  EXPECT_EQ(reported, std::vector<std::string>{"no_such_clip"});
  EXPECT_FALSE(out_->IsPlaying(-1));
  out_->Stop(-1);  // harmless
}

}  // namespace
}  // namespace platform
