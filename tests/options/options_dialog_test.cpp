// The options dialog on a screen: taps on its tabs and arrows, a drag in the touch layout's
// preview, and the play actions its keys also drive held back while it is up.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/frontend/options_dialog.h"
#include "options/options_screen.h"
#include "platform/settings_keys.h"
#include "tests/options/options_fixture.h"

namespace options_test {
namespace {

namespace keys = platform::settings;

// Drives the dialog by clicking buttons found by name or by queuing raw keys and pointer events,
// then steps whole frames and reads the settings store, the action bindings or the dialog's active
// flag. The base fixture has already made the engine, so the constructor can register a scene that
// builds the dialog, start it, and open the dialog before each test.
class OptionsDialogTest : public OptionsFixture {
 protected:
  OptionsDialogTest() {
    eng->RegisterScene("S", [this](engine::Scene& scene) {
      dialog = &game::BuildOptionsDialog(scene, nullptr, 100);
    });
    eng->StartScene("S");
    Step();
    // The scene builder sets the pointer, so a frame has to run before it is used here; the second
    // step lets the opened dialog fill in.
    dialog->SetActive(true);
    Step();
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) eng->Step(1.f / 60);
  }
  // Null when no object has the name or it carries no button; names such as OptionLess[1] count
  // rows in the section being shown.
  engine::UiButton* Button(const std::string& name) {
    engine::GameObject* o = eng->Find(name);
    return o ? o->GetComponent<engine::UiButton>() : nullptr;
  }
  options::OptionsScreen& screen() { return *dialog->GetComponent<options::OptionsScreen>(); }
  engine::GameObject* dialog = nullptr;
};

TEST_F(OptionsDialogTest, TabsAndArrowsChangeWhatTheyShow) {
  ASSERT_NE(Button("OptionMore[0]"), nullptr);
  EXPECT_TRUE(Button("OptionMore[0]")->Click());
  EXPECT_EQ(keys::kLookSensitivity.Get(store()), 110);
  EXPECT_TRUE(Button("ShowSection(2)")->Click());
  Step();
  auto* label = eng->Find("OptionLabel[0]")->GetComponent<engine::UiText>();
  EXPECT_EQ(label->text, "Master volume");
  // Rows are numbered from 0, so index 4 would be a fifth.
  EXPECT_FALSE(eng->Find("OptionRow[4]"));  // sound has four rows
  EXPECT_TRUE(Button("OptionLess[1]")->Click());
  EXPECT_EQ(keys::kMusicVolume.Get(store()), 90);
  EXPECT_TRUE(Button("CloseOptions")->Click());
  EXPECT_FALSE(dialog->activeSelf());
}

TEST_F(OptionsDialogTest, PlayActionsOfItsKeysAreHeldBackUntilTheyAreLetGo) {
  engine::InputActions& actions = eng->input().actions();
  EXPECT_TRUE(actions.BindingsOf("Pause").empty());
  EXPECT_TRUE(actions.BindingsOf("Jump").empty());  // Pad A accepts here
  eng->input().QueueKey("Escape", true);
  // Gathered over all six frames, so a Pause that showed in just one of them still fails the test.
  bool paused = false;
  for (int i = 0; i < 3; ++i) {
    Step();
    paused = paused || eng->input().Pressed("Pause");
  }
  EXPECT_FALSE(dialog->activeSelf());
  EXPECT_TRUE(actions.BindingsOf("Pause").empty()) << "Escape is still down";
  eng->input().QueueKey("Escape", false);
  for (int i = 0; i < 3; ++i) {
    Step();
    paused = paused || eng->input().Pressed("Pause");
  }
  EXPECT_FALSE(paused);
  EXPECT_EQ(actions.BindingsOf("Pause"), actions.DefaultBindingsOf("Pause"));
  EXPECT_EQ(actions.BindingsOf("Jump"), actions.DefaultBindingsOf("Jump"));
}

// Were the second opening to take the emptied bindings as the ones to give back, Pause and Jump
// would stay unbound; comparing with the defaults catches that.
TEST_F(OptionsDialogTest, OpenedAgainBeforeItsKeysAreLetGoTheActionsStillComeBack) {
  engine::InputActions& actions = eng->input().actions();
  eng->input().QueueKey("Pad B", true);
  Step(2);
  EXPECT_FALSE(dialog->activeSelf());
  dialog->SetActive(true);  // reopened while Pad B is still down
  Step();
  eng->input().QueueKey("Pad B", false);
  Step();
  EXPECT_TRUE(Button("CloseOptions")->Click());
  Step(2);
  EXPECT_EQ(actions.BindingsOf("Pause"), actions.DefaultBindingsOf("Pause"));
  EXPECT_EQ(actions.BindingsOf("Jump"), actions.DefaultBindingsOf("Jump"));
}

TEST_F(OptionsDialogTest, ADragInThePreviewMovesTheControlUnderTheFinger) {
  EXPECT_TRUE(Button("ShowSection(1)")->Click());
  Step();
  const engine::Rect p = eng->Find("OptionsPreview")->GetComponent<engine::UiPanel>()->ScreenRect();
  // The fixed planner puts Fire at 85 % across, 80 % down.
  const engine::Vec2 fire{p.x + 0.85f * p.w, p.y + 0.8f * p.h};
  engine::Input& in = eng->input();
  // Press, move and release each get a frame of their own, so the dialog sees a drag and not one
  // jump.
  in.QueuePointerButton(0, true, fire);
  Step();
  EXPECT_EQ(screen().model()->selectedControl(), "Touch Fire");
  in.QueuePointer(fire - engine::Vec2{0.1f * p.w, 0.2f * p.h});
  Step();
  in.QueuePointerButton(0, false, fire - engine::Vec2{0.1f * p.w, 0.2f * p.h});
  Step();
  // Offsets are stored in thousandths of the screen: 0.1 of the preview's width to the left gives
  // -100, 0.2 of its height upwards gives -200. The 2 leaves room for rounding.
  EXPECT_NEAR(keys::kTouchMoveX.Get(store(), 2), -100, 2);
  EXPECT_NEAR(keys::kTouchMoveY.Get(store(), 2), -200, 2);
}

}  // namespace
}  // namespace options_test
