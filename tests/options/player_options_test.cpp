// Every option lives under its key, survives a restart, and a stored value out of range is held
// to it and logged.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "kits/touch/look_tuning.h"
#include "platform/settings_keys.h"
#include "tests/options/options_fixture.h"

namespace options_test {
namespace {

namespace keys = platform::settings;

// Writes options to the store, puts them in force with a refresh or a restart, and compares the
// options then current with what was written. Some tests go on to the parts the options drive:
// look speeds, bus volumes, text scale. A refresh is the step that clamps and logs bad values, so
// log checks have to surround it.
TEST_F(OptionsFixture, EveryOptionSurvivesARestart) {
  // Compared as a whole after the restart. A new option needs a value other than its default here
  // and a matching write below; left out of both, it would compare default with default and prove
  // nothing.
  PlayerOptions want;
  want.lookAll = 150;
  want.touchX = 80;
  want.touchY = 120;
  want.mouseX = 200;
  want.mouseY = 40;
  want.padX = 300;
  want.padY = 90;
  want.invertAll = false;
  want.invertTouch = true;
  want.invertMouse = false;
  want.invertPad = true;
  want.aimAssist = false;
  want.autoFire = true;
  want.vibration = false;
  want.master = 70;
  want.music = 20;
  want.effects = 90;
  want.interfaceVolume = 50;
  want.quality = 0;
  want.frameCap = 2;
  want.frameTimeShown = true;
  want.textSize = 2;
  want.colourSafe = true;
  want.captions = true;
  want.reducedFlashes = true;
  want.screenShake = 25;
  // Belongs to the engine that Restart destroys, so it must not be used after that call.
  auto& s = store();
  keys::kLookSensitivity.Set(s, want.lookAll);
  keys::kLookTouchX.Set(s, want.touchX);
  keys::kLookTouchY.Set(s, want.touchY);
  keys::kLookMouseX.Set(s, want.mouseX);
  keys::kLookMouseY.Set(s, want.mouseY);
  keys::kLookPadX.Set(s, want.padX);
  keys::kLookPadY.Set(s, want.padY);
  // The all-devices and mouse flags are not written, so they also show that a missing key reads as
  // off.
  keys::kInvertTouch.Set(s, true);
  keys::kInvertPad.Set(s, true);
  keys::kAimAssist.Set(s, false);
  keys::kAutoFire.Set(s, true);
  keys::kVibration.Set(s, false);
  keys::kMasterVolume.Set(s, want.master);
  keys::kMusicVolume.Set(s, want.music);
  keys::kEffectsVolume.Set(s, want.effects);
  keys::kInterfaceVolume.Set(s, want.interfaceVolume);
  keys::kGraphicsQuality.Set(s, want.quality);
  keys::kFrameCap.Set(s, want.frameCap);
  keys::kFrameTimeShown.Set(s, true);
  keys::kTextSize.Set(s, want.textSize);
  keys::kColourSafe.Set(s, true);
  keys::kCaptions.Set(s, true);
  keys::kReducedFlashes.Set(s, true);
  keys::kScreenShake.Set(s, want.screenShake);

  // Process state is reset too, so the values read next can come from the settings file alone.
  Restart();
  EXPECT_EQ(player_options::Current(), want);
  // In force from the start: the look speeds (all devices times each), the mix, the type.
  const touch::LookTuning& look = touch::Look();
  // Percentages multiply: 150 % for all devices times 200 % for the mouse across gives 3, and 150
  // % times 40 % gives 0.6.
  EXPECT_FLOAT_EQ(look.mouse.x, 1.5f * 2.f);
  EXPECT_FLOAT_EQ(look.mouse.y, 1.5f * 0.4f);
  EXPECT_TRUE(look.touch.invert);
  EXPECT_FALSE(look.mouse.invert);
  EXPECT_TRUE(look.pad.invert);
  // Master 70 % times music 20 % gives 0.14.
  EXPECT_FLOAT_EQ(eng->audio().busVolume(platform::AudioBus::Music), 0.7f * 0.2f);
  EXPECT_FLOAT_EQ(eng->audio().busVolume(platform::AudioBus::Interface), 0.7f * 0.5f);
  EXPECT_FLOAT_EQ(eng->screen().textScale, player_options::TextScale(2));
}

TEST_F(OptionsFixture, InvertForAllDevicesTurnsEveryDeviceOver) {
  keys::kInvertLook.Set(store(), true);
  player_options::Refresh(*eng);
  for (touch::LookDevice d :
       {touch::LookDevice::Touch, touch::LookDevice::Mouse, touch::LookDevice::Pad}) {
    // The device's own flag was not set, so the tuning already holds the combined result; a
    // positive vertical movement then has to come out negative.
    EXPECT_TRUE(touch::Look().Of(d).invert);
    EXPECT_LT(touch::Look().Degrees(d, {0, 10}, 720).y, 0);
  }
}

TEST_F(OptionsFixture, StoredValuesOutOfRangeAreHeldAndLogged) {
  // Keys are spelled out as text, which ties the test to the names used in the settings file; the
  // member pointer lets one table check different fields.
  struct Case {
    std::string_view key;
    int stored;
    int PlayerOptions::*field;
    int read;
  };
  const Case cases[] = {
      {"LookMouseX", 0, &PlayerOptions::mouseX, 10},     // a slider clamps
      {"LookPadY", 9000, &PlayerOptions::padY, 500},     //
      {"MasterVolume", -30, &PlayerOptions::master, 0},  //
      {"MusicVolume", 250, &PlayerOptions::music, 100},  //
      {"TextSize", 7, &PlayerOptions::textSize, 2},      //
      {"FrameCap", 5, &PlayerOptions::frameCap, 1},      // a choice falls back to the default
      {"GraphicsQuality", -1, &PlayerOptions::quality, 2},
      {"ScreenShake", 400, &PlayerOptions::screenShake, 100},
  };
  // Raw writes put the bad numbers in the store as they are. A choice does not go to its nearest
  // end: frame cap 5 reads as 1, though 2 is also valid.
  for (const Case& c : cases) store().SetInt(c.key, c.stored);
  store().SetInt("Captions", 9);  // a flag reads any non-zero as on
  // Has to exist before the refresh, which writes the messages.
  engine::LogCapture log;
  player_options::Refresh(*eng);
  for (const Case& c : cases) {
    EXPECT_EQ(player_options::Current().*c.field, c.read) << c.key;
    EXPECT_TRUE(log.Contains("Settings: " + std::string(c.key) + " held " +
                             std::to_string(c.stored) + ", out of range; using " +
                             std::to_string(c.read)))
        << c.key;
  }
  EXPECT_TRUE(player_options::Current().captions);
  EXPECT_TRUE(log.Contains("Settings: Captions held 9"));
  // Values in range say nothing.
  log.Clear();
  for (const Case& c : cases) store().SetInt(c.key, c.read);
  // Left at 9, the flag would be reported again.
  store().SetInt("Captions", 1);
  player_options::Refresh(*eng);
  EXPECT_FALSE(log.Contains("out of range"));
}

TEST_F(OptionsFixture, TheMuteToggleSilencesTheMasterAndLeavesTheSliders) {
  keys::kMasterVolume.Set(store(), 50);
  keys::kEffectsVolume.Set(store(), 60);
  player_options::Refresh(*eng);
  eng->audio().SetVolume(0);  // what the menus' sound toggle does when muted
  // A refresh while muted must not lift the mute: the engine's master stays 0, while the bus keeps
  // 50 % times 60 %, or 0.3.
  player_options::Refresh(*eng);
  EXPECT_EQ(eng->audio().volume(), 0);
  EXPECT_FLOAT_EQ(eng->audio().busVolume(platform::AudioBus::Effects), 0.3f);
  eng->audio().SetVolume(1);
  EXPECT_FLOAT_EQ(eng->audio().busVolume(platform::AudioBus::Effects), 0.3f);
}

}  // namespace
}  // namespace options_test
