// Actions: bound to controls, pressed by name, fed values, declared and rebound at run time.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/input_actions.h"
#include "engine/log.h"

namespace {

using engine::ActionKind;
using engine::AxisPart;
using engine::Binding;
using engine::Vec2;
namespace actions = engine::actions;

class ActionsTest : public ::testing::Test {
 protected:
  void Frame() { in.BeginFrame(); }
  engine::Input in;
  engine::LogCapture log;
};

TEST_F(ActionsTest, TheStandardActionsComeFirstWithTheirKinds) {
  const std::vector<std::string> names = in.actions().Names();
  const std::vector<std::string> expected = {"Move",         "Look",     "Fire",   "Aim",
                                             "Jump",         "Crouch",   "Sprint", "Reload",
                                             "SwitchWeapon", "Interact", "Pause",  "Back"};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(in.actions().KindOf(actions::kMove), ActionKind::Axis);
  EXPECT_EQ(in.actions().KindOf(actions::kLook), ActionKind::Delta);
  EXPECT_EQ(in.actions().KindOf(actions::kFire), ActionKind::Button);
}

TEST_F(ActionsTest, AnActionIsHeldWhileAnyOfItsControlsIsAndPressedOnce) {
  in.QueueKey("Space", true);
  Frame();
  EXPECT_TRUE(in.Pressed(actions::kJump));
  EXPECT_TRUE(in.Held(actions::kJump));
  in.QueueKey("Pad A", true);  // a second control while the first is down
  Frame();
  EXPECT_FALSE(in.Pressed(actions::kJump));
  in.QueueKey("Space", false);
  Frame();
  EXPECT_TRUE(in.Held(actions::kJump)) << "the pad still holds it";
  EXPECT_FALSE(in.Released(actions::kJump));
  in.QueueKey("Pad A", false);
  Frame();
  EXPECT_TRUE(in.Released(actions::kJump));
  EXPECT_FALSE(in.Held(actions::kJump));
  Frame();
  EXPECT_FALSE(in.Released(actions::kJump));
}

TEST_F(ActionsTest, TapsOfKeysActionsAndThePointerAllPress) {
  // A key's tap is down for a frame and up in the next; so is an action pressed by name.
  in.QueueKeyTap("R");
  in.QueueActionTap(actions::kPause);
  Frame();
  EXPECT_TRUE(in.Pressed(actions::kReload));
  EXPECT_TRUE(in.Pressed(actions::kPause));
  EXPECT_FALSE(in.GetKey("Escape")) << "pressing an action holds none of its keys";
  Frame();
  EXPECT_TRUE(in.Released(actions::kReload));
  EXPECT_TRUE(in.Released(actions::kPause));
  // A pointer tap goes down and up in one frame: pressed and released at once, never held.
  in.QueueTap({500, 500});
  Frame();
  EXPECT_TRUE(in.Pressed(actions::kFire));
  EXPECT_TRUE(in.Released(actions::kFire));
  EXPECT_FALSE(in.Held(actions::kFire));
  // Held by name until let go by name.
  in.QueueAction(actions::kFire, true);
  Frame();
  Frame();
  EXPECT_TRUE(in.Held(actions::kFire));
  in.QueueAction(actions::kFire, false);
  Frame();
  EXPECT_TRUE(in.Released(actions::kFire));
}

TEST_F(ActionsTest, MoveAddsItsKeysAndItsSourcesAndLookLastsOneFrame) {
  in.QueueKey("W", true);
  in.QueueKey("Up", true);  // bound the same way as W: no harder
  in.QueueKey("A", true);
  Frame();
  EXPECT_EQ(in.move(), Vec2(-1, 1));
  in.QueueKey("D", true);  // against A
  Frame();
  EXPECT_EQ(in.move(), Vec2(0, 1));
  in.SetMove({0.5f, -0.5f});                         // a script's move
  in.SetAxis(actions::kMove, {0.25f, 0}, "window");  // and a stick's
  EXPECT_EQ(in.move(), Vec2(0.75f, 0.5f)) << "a fed value counts at once";
  in.SetMove({2, 0});
  EXPECT_EQ(in.move(), Vec2(1, 1)) << "clamped";
  in.SetMove({0, 0});
  in.SetAxis(actions::kMove, {0, 0}, "window");
  for (const char* key : {"W", "Up", "A", "D"}) in.QueueKey(key, false);
  Frame();
  EXPECT_EQ(in.move(), Vec2(0, 0));

  in.AddLook({3, -1});
  in.AddLook({2, 0});
  Frame();
  EXPECT_EQ(in.lookDelta(), Vec2(5, -1));
  Frame();
  EXPECT_EQ(in.lookDelta(), Vec2(0, 0));
}

TEST_F(ActionsTest, AKitDeclaresItsOwnActionsAndRebindingReplacesTheDefaults) {
  engine::InputActions& a = in.actions();
  ASSERT_TRUE(a.Declare({"OpenInventory", ActionKind::Button, {{"I"}, {"Pad Start"}}}));
  EXPECT_EQ(a.ActionsBoundTo("Pad Start"), (std::vector<std::string>{"Pause", "OpenInventory"}));
  in.QueueKeyTap("I");
  Frame();
  EXPECT_TRUE(in.Pressed("OpenInventory"));

  ASSERT_TRUE(a.Rebind("OpenInventory", {{"Tab"}}));
  EXPECT_TRUE(a.IsRebound("OpenInventory"));
  // Declaring again (another component that reads it) keeps the player's choice.
  EXPECT_TRUE(a.Declare({"OpenInventory", ActionKind::Button, {{"I"}}}));
  EXPECT_EQ(a.BindingsOf("OpenInventory"), std::vector<Binding>{{"Tab"}});
  Frame();
  in.QueueKeyTap("I");
  Frame();
  EXPECT_FALSE(in.Pressed("OpenInventory"));
  in.QueueKeyTap("Tab");
  Frame();
  EXPECT_TRUE(in.Pressed("OpenInventory"));
  a.ResetBindings("OpenInventory");
  EXPECT_EQ(a.BindingsOf("OpenInventory"), a.DefaultBindingsOf("OpenInventory"));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ActionsTest, MistakesAreRefusedAndNothingChanges) {
  engine::InputActions& a = in.actions();
  const std::vector<Binding> jump = a.BindingsOf(actions::kJump);
  std::string why;
  EXPECT_FALSE(a.Rebind(actions::kJump, {{"Pad Z"}}, &why));
  EXPECT_EQ(why, "\"Pad Z\" is not a control any device has");
  EXPECT_FALSE(a.Rebind(actions::kJump, {{"J", AxisPart::Up}}, &why));
  EXPECT_FALSE(a.Rebind(actions::kMove, {{"J"}}, &why)) << "which way does J push?";
  EXPECT_FALSE(a.Rebind(actions::kLook, {{"J", AxisPart::Left}}, &why));
  EXPECT_FALSE(a.Rebind("Fly", {{"F"}}, &why));
  EXPECT_FALSE(a.Rebind(actions::kJump, {{"action:Jump"}}, &why)) << "kept for presses by name";
  EXPECT_EQ(a.BindingsOf(actions::kJump), jump);

  EXPECT_FALSE(a.Declare({"Jump", ActionKind::Axis, {}}));
  EXPECT_FALSE(a.Declare({"", ActionKind::Button, {}}));
  EXPECT_FALSE(a.Declare({"Steer", ActionKind::Axis, {{"J"}}}));
  EXPECT_FALSE(a.Has("Steer"));
  EXPECT_EQ(log.Count("Input: action Jump is already declared as a button action"), 1);

  // Reading an action nobody declared reads idle, with one warning for the name.
  log.Clear();
  EXPECT_FALSE(in.Pressed("Fly"));
  EXPECT_FALSE(in.Held("Fly"));
  EXPECT_EQ(in.Axis("Fly"), Vec2(0, 0));
  EXPECT_EQ(log.Count("Input: no action is named Fly"), 1);
}

TEST_F(ActionsTest, AnAdvertisementBlocksEveryAction) {
  in.QueueKey("Space", true);
  in.SetMove({0, 1});
  Frame();
  in.SetBlocked(true);
  EXPECT_FALSE(in.Held(actions::kJump));
  EXPECT_EQ(in.move(), Vec2(0, 0));
  in.SetBlocked(false);
  Frame();
  EXPECT_TRUE(in.Held(actions::kJump));
  EXPECT_FALSE(in.Pressed(actions::kJump)) << "held all along: no new press";
}

}  // namespace
