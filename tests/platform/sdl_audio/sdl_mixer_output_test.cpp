#include "platform/sdl_audio/sdl_mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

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
  // The next sound may take the same channel; the old voice must not reach it.
  const auto second = out_->Play(clips::kMusicLoop, AudioBus::Effects, 0.5f, true);
  ASSERT_GE(second, 0);
  EXPECT_NE(second, first);
  out_->Stop(first);
  out_->SetVoiceVolume(first, 0);
  EXPECT_TRUE(out_->IsPlaying(second));
  out_->Stop(second);
}

TEST_F(SdlMixerOutputTest, PauseHoldsNewAndPlayingSounds) {
  const auto playing = out_->Play(clips::kMusicLoop, AudioBus::Effects, 1, true);
  out_->SetPaused(true);
  const auto started = out_->Play(clips::kBeep, AudioBus::Effects, 1, false);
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
  const auto voice = mixer->Play(clips::kMusicLoop, AudioBus::Effects, 1, true);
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

TEST_F(SdlMixerOutputTest, BusVolumesScaleTheirChannelsOnly) {
  engine::Engine eng;
  platform::SdlMixerOutput* mixer = out_.get();
  eng.audio().SetBusVolume(AudioBus::Music, 0.5f);  // before the mixer is there: kept for it
  eng.SetAudioOutput(std::shared_ptr<AudioOutput>(std::move(out_)));
  const auto music = mixer->Play(clips::kMusicLoop, AudioBus::Music, 1, true);
  const auto beep = mixer->Play(clips::kBeep, AudioBus::Interface, 0.5f, true);
  ASSERT_GE(music, 0);
  ASSERT_GE(beep, 0);
  auto channel_volume = [](AudioOutput::Voice v) { return Mix_Volume(v & 63, -1); };
  EXPECT_EQ(channel_volume(music), 64);
  EXPECT_EQ(channel_volume(beep), 64);
  eng.audio().SetBusVolume(AudioBus::Music, 0.25f);
  EXPECT_EQ(channel_volume(music), 32);
  EXPECT_EQ(channel_volume(beep), 64) << "another bus is left alone";
  mixer->SetVoiceVolume(music, 0.5f);
  EXPECT_EQ(channel_volume(music), 16);
  mixer->Stop(music);
  mixer->Stop(beep);
  eng.SetAudioOutput(nullptr);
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
