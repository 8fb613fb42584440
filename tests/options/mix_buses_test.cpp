// The sound sliders reach the mix: each bus sounds at master x its own slider, the mute toggle
// silences everything over them and gives them back as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "options/options_model.h"
#include "platform/audio_output.h"
#include "platform/sdl_audio/mix_bus.h"
#include "platform/settings_keys.h"
#include "tests/options/options_fixture.h"

namespace options_test {
namespace {

namespace keys = platform::settings;
using platform::AudioBus;

// The engine's output straight into the game's mix, every clip a steady tone of 0.5.
class MixOutput : public platform::AudioOutput {
 public:
  explicit MixOutput(platform::MixBus& mix) : mix_(mix) {}
  Voice Play(std::string_view clip, AudioBus bus, float volume, bool loop) override {
    return mix_.Play(clip, std::make_shared<const std::vector<float>>(8000, 0.5f), bus, volume,
                     loop);
  }
  void Stop(Voice v) override { mix_.Stop(v); }
  void SetVoiceVolume(Voice v, float volume) override { mix_.SetVoiceVolume(v, volume); }
  bool IsPlaying(Voice v) const override { return mix_.IsPlaying(v); }
  void SetBusVolume(AudioBus bus, float volume) override { mix_.SetBusVolume(bus, volume); }
  void SetMasterVolume(float volume) override { mix_.SetMasterVolume(volume); }
  void SetPaused(bool paused) override { mix_.SetPaused(paused); }

 private:
  platform::MixBus& mix_;
};

int Peak(platform::MixBus& mix) {
  std::vector<int16_t> out(512 * 2);
  mix.Render(out.data(), 512);
  int peak = 0;
  for (int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST_F(OptionsFixture, EachBusSoundsAtTheMasterTimesItsSlider) {
  platform::MixBus mix(8000);
  eng->audio().SetOutput(std::make_shared<MixOutput>(mix));
  options::OptionsModel m(*eng);
  m.ShowSection(2);
  m.Down();  // master 50 %
  for (int i = 0; i < 5; ++i) m.Left();
  m.Down();  // music 40 %
  for (int i = 0; i < 6; ++i) m.Left();
  ASSERT_EQ(keys::kMusicVolume.Get(store()), 40);

  struct Case {
    AudioBus bus;
    float share;  // of the tone
  };
  const Case cases[] = {{AudioBus::Music, 0.5f * 0.4f},
                        {AudioBus::Effects, 0.5f},
                        {AudioBus::Interface, 0.5f},
                        {AudioBus::Voice, 0.5f}};  // voices follow the effects slider
  for (const Case& c : cases) {
    const int voice = eng->audio().Start("tone", c.bus, 1, true, "test");
    EXPECT_NEAR(Peak(mix), 0.5 * c.share * 32767, 3) << platform::AudioBusName(c.bus);
    mix.Stop(voice);
  }
  // The mute toggle (the engine's master, 0 or 1) over the sliders, and back.
  const int voice = eng->audio().Start("tone", AudioBus::Music, 1, true, "test");
  eng->audio().SetVolume(0);
  EXPECT_EQ(Peak(mix), 0);
  eng->audio().SetVolume(1);
  EXPECT_NEAR(Peak(mix), 0.5 * 0.2 * 32767, 3);
  m.Right();  // music 50 %: the voice already playing follows
  EXPECT_NEAR(Peak(mix), 0.5 * 0.25 * 32767, 3);
  mix.Stop(voice);
}

}  // namespace
}  // namespace options_test
