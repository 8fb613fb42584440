// The focus runs through each section of the options screen in one order, wraps round, and
// every change a focus move makes lands in the store at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "options/options_model.h"
#include "platform/settings_keys.h"
#include "tests/options/options_fixture.h"

namespace options_test {
namespace {

std::vector<std::string> WalkDown(options::OptionsModel& m) {
  std::vector<std::string> seen{m.FocusName()};
  do {
    m.Down();
    seen.push_back(m.FocusName());
  } while (m.FocusName() != seen.front() && seen.size() < 100);
  return seen;
}

TEST_F(OptionsFixture, FocusRunsDownEachSectionAndWraps) {
  options::OptionsModel m(*eng);
  const std::vector<std::vector<std::string>> want = {
      {"Tab:Controls", "Row:LookSpeed", "Row:InvertAll", "Row:TouchAcross", "Row:TouchUpDown",
       "Row:TouchInvert", "Row:MouseAcross", "Row:MouseUpDown", "Row:MouseInvert", "Row:PadAcross",
       "Row:PadUpDown", "Row:PadInvert", "Row:AimAssist", "Row:AutoFire", "Row:Vibration", "Done",
       "Tab:Controls"},
      {"Tab:TouchLayout", "Row:Control", "Row:MoveAcross", "Row:MoveUpDown", "Row:Size",
       "Row:Opacity", "Row:LeftHanded", "Row:ResetLayout", "Done", "Tab:TouchLayout"},
      {"Tab:Sound", "Row:Master", "Row:Music", "Row:Effects", "Row:Interface", "Done", "Tab:Sound"},
      {"Tab:Graphics", "Row:Quality", "Row:FrameCap", "Row:FrameTime", "Done", "Tab:Graphics"},
      {"Tab:Accessibility", "Row:TextSize", "Row:ColourSafe", "Row:Captions", "Row:ReducedFlashes",
       "Row:CameraShake", "Done", "Tab:Accessibility"},
  };
  for (size_t section = 0; section < want.size(); ++section) {
    EXPECT_EQ(WalkDown(m), want[section]) << "section " << section;
    m.Right();  // on the tabs: the next section
  }
  EXPECT_EQ(m.FocusName(), "Tab:Controls");  // round again
  m.Left();
  EXPECT_EQ(m.FocusName(), "Tab:Accessibility");
  m.Up();
  EXPECT_EQ(m.FocusName(), "Done");
  m.Up();
  EXPECT_EQ(m.FocusName(), "Row:CameraShake");
  m.Down();
  EXPECT_FALSE(m.Accept());  // Done asks to close
}

TEST_F(OptionsFixture, FocusMovesChangeValuesWithinTheirRange) {
  options::OptionsModel m(*eng);
  namespace keys = platform::settings;
  m.ShowSection(2);  // sound
  m.Down();          // master
  for (int i = 0; i < 3; ++i) m.Left();
  EXPECT_EQ(keys::kMasterVolume.Get(store()), 70);
  for (int i = 0; i < 10; ++i) m.Right();
  EXPECT_EQ(keys::kMasterVolume.Get(store()), 100);  // stops at the end
  EXPECT_FLOAT_EQ(eng->audio().busVolume(platform::AudioBus::Music), 1.f);

  m.ShowSection(3);  // graphics: a choice stops at its ends on left and right ...
  m.Down();
  m.Right();
  EXPECT_EQ(keys::kGraphicsQuality.Get(store()), 2);
  EXPECT_FALSE(keys::kGraphicsQualityChosen.Get(store())) << "nothing changed yet";
  m.Left();
  EXPECT_EQ(keys::kGraphicsQuality.Get(store()), 1);
  EXPECT_TRUE(keys::kGraphicsQualityChosen.Get(store())) << "the window leaves it alone now";
  m.Accept();  // ... and comes round on accept
  m.Accept();
  EXPECT_EQ(keys::kGraphicsQuality.Get(store()), 0);
  m.Down();
  m.Down();
  m.Accept();  // a toggle flips
  EXPECT_TRUE(keys::kFrameTimeShown.Get(store()));
  EXPECT_TRUE(player_options::Current().frameTimeShown);
  m.Left();
  EXPECT_FALSE(keys::kFrameTimeShown.Get(store()));
}

}  // namespace
}  // namespace options_test
