// Sources and one-shots play on buses, the listener's bus and master volumes reach the output,
// and the record of what played stays bounded however long the run.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio.h"
#include "engine/engine.h"
#include "platform/null_audio_output.h"

namespace {

using platform::AudioBus;

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    eng.SetAudioOutput(out);
    eng.RegisterScene("S", [this](engine::Scene& s) {
      source = &s.CreateObject("Speaker").AddComponentWith<engine::AudioSource>(
          [](engine::AudioSource& a) {
            a.bus = AudioBus::Music;
            a.clip = "music_loop";
            a.loop = true;
            a.volume = 0.5f;
          });
    });
    eng.StartScene("S");
  }
  std::shared_ptr<platform::NullAudioOutput> out = std::make_shared<platform::NullAudioOutput>();
  engine::Engine eng;
  engine::AudioSource* source = nullptr;
};

TEST_F(AudioTest, SourcesAndOneShotsPlayOnTheirBus) {
  source->Play();
  source->PlayOneShot("click", 1.f, AudioBus::Interface);
  source->PlayOneShot("hit");
  const auto& h = eng.audio().history();
  ASSERT_EQ(h.size(), 3u);
  EXPECT_EQ(h[0].bus, AudioBus::Music);
  EXPECT_EQ(h[1].bus, AudioBus::Interface);
  EXPECT_EQ(h[2].bus, AudioBus::Music) << "a one-shot takes its source's bus by default";

  eng.audio().SetBusVolume(AudioBus::Music, 0.5f);
  eng.audio().SetVolume(0.5f);
  EXPECT_EQ(out->busVolume(AudioBus::Music), 0.5f);
  EXPECT_EQ(out->busVolume(AudioBus::Interface), 1.f);
  EXPECT_EQ(out->masterVolume(), 0.5f);
  EXPECT_EQ(eng.audio().busVolume(AudioBus::Music), 0.5f);

  // A new output hears the volumes set so far.
  auto next = std::make_shared<platform::NullAudioOutput>();
  eng.SetAudioOutput(next);
  EXPECT_EQ(next->busVolume(AudioBus::Music), 0.5f);
  EXPECT_EQ(next->masterVolume(), 0.5f);
}

TEST_F(AudioTest, TheHistoryKeepsTheLatestPlaysAndTheCountsKeepThemAll) {
  const int plays = static_cast<int>(engine::Audio::kHistoryLimit) + 50;
  for (int i = 0; i < plays; ++i) source->PlayOneShot(i + 1 == plays ? "win" : "hit");
  EXPECT_EQ(eng.audio().history().size(), engine::Audio::kHistoryLimit);
  EXPECT_EQ(eng.audio().history().back().clip, "win");
  EXPECT_EQ(eng.audio().PlayCount("hit"), plays - 1);
  EXPECT_EQ(eng.audio().PlayCount("win"), 1);
  EXPECT_EQ(eng.audio().PlayCount("none"), 0);
}

}  // namespace
