#include "app/window/touch_controls.h"

#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/window/touch_overlay.h"
#include "engine/input_actions.h"

namespace app {
namespace {

namespace actions = engine::actions;

struct Screen {
  const char* name;
  float w, h, dpi;
};

// Phones at 16:9 and 20:9, tablets at 4:3, a desktop window, and portrait.
constexpr Screen kScreens[] = {
    {"1920x1080 desktop", 1920, 1080, 96},   {"1280x720 window", 1280, 720, 96},
    {"2400x1080 phone", 2400, 1080, 400},    {"1920x1080 phone", 1920, 1080, 440},
    {"2048x1536 tablet", 2048, 1536, 264},   {"1024x768 tablet", 1024, 768, 132},
    {"1080x1920 portrait", 1080, 1920, 400}, {"640x480 small", 640, 480, 96},
};

// A survivor's set: more ring buttons than the ring holds, and tools.
std::vector<touch::OnScreenButton> ManyButtons() {
  using touch::ButtonPlace;
  std::vector<touch::OnScreenButton> b = {{"Touch Fire", "HIT", ButtonPlace::Main}};
  for (const char* name : {"Crouch", "Interact", "Jump", "Eat", "Sprint", "Aim", "Extra"})
    b.push_back({std::string("Touch ") + name, name});
  for (const char* name : {"Inventory", "Crafting", "Build", "Rotate", "Sleep", "CountKill"})
    b.push_back({std::string("Touch ") + name, name, ButtonPlace::Tool});
  return b;
}

TEST(TouchLayoutTest, ControlsFitTheScreenWithoutOverlapping) {
  for (const Screen& s : kScreens)
    for (const bool many : {false, true}) {
      SCOPED_TRACE(std::string(s.name) + (many ? " with tools" : ""));
      const TouchLayout l = many ? ComputeTouchLayout(s.w, s.h, s.dpi, ManyButtons())
                                 : ComputeTouchLayout(s.w, s.h, s.dpi);
      const auto inside = [&](Vec2 c, float r) {
        return c.x - r >= 0 && c.y - r >= 0 && c.x + r <= s.w && c.y + r <= s.h;
      };
      // Every asked-for button has room on these screens, and pause is always there.
      ASSERT_EQ(l.buttons.size(), many ? ManyButtons().size() + 1 : 8u);
      EXPECT_TRUE(inside(l.stickCenter, l.stickRadius));
      for (size_t i = 0; i < l.buttons.size(); ++i) {
        const TouchButton& a = l.buttons[i];
        EXPECT_TRUE(inside(a.center, a.radius)) << a.label;
        EXPECT_GT(glm::length(a.center - l.stickCenter), a.radius + l.stickRadius) << a.label;
        for (size_t j = i + 1; j < l.buttons.size(); ++j) {
          const TouchButton& b = l.buttons[j];
          EXPECT_GT(glm::length(a.center - b.center), (a.radius + b.radius) * 1.1f)
              << a.label << " touches " << b.label;
        }
        // A grab of the stick never lands on a button.
        EXPECT_FALSE(l.InStickZone(a.center)) << a.label;
        // Pause stays below the top band, where HUDs keep their timers and counters.
        if (a.control == "Touch Pause") {
          EXPECT_GE(a.center.y - a.radius, 0.1f * s.h);
        }
      }
      EXPECT_TRUE(l.InStickZone(l.stickCenter));
    }
}

TEST(TouchLayoutTest, ButtonsAreThumbSized) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    const TouchLayout l = ComputeTouchLayout(s.w, s.h, s.dpi);
    const float shorter = std::min(s.w, s.h);
    const float nine_mm = s.dpi * 9.f / 25.4f;
    for (const TouchButton& b : l.buttons) {
      if (b.control == "Touch Pause") continue;  // pause is deliberately smaller, out of the way
      // 9 mm across, unless that would not leave the screen room; never a speck.
      EXPECT_GE(2 * b.radius, std::min(nine_mm, 0.15f * shorter) - 0.5f) << b.label;
      EXPECT_GE(2 * b.radius, 0.1f * shorter - 0.5f) << b.label;
    }
  }
}

TEST(TouchLayoutTest, EveryHitAreaIsAtLeast48DpAndClearOfTheTopBanner) {
  // Also at densities where the screen clamp alone would go under a thumb, and at the 160 dpi
  // baseline of a display that reports none.
  const Screen more[] = {{"1280x720 no dpi", 1280, 720, 160},
                         {"720x1280 no dpi", 720, 1280, 160},
                         {"1024x768 no dpi", 1024, 768, 160},
                         {"1280x720 at 480 dpi", 1280, 720, 480}};
  std::vector<Screen> screens(std::begin(kScreens), std::end(kScreens));
  screens.insert(screens.end(), std::begin(more), std::end(more));
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.name);
    const TouchLayout l = ComputeTouchLayout(s.w, s.h, s.dpi);
    const float target = 48.f * s.dpi / 160.f;
    // Play keeps a 320 x 50 pixel banner at the middle of the top edge.
    const float banner_left = s.w / 2 - 160, banner_bottom = 50;
    for (const TouchButton& b : l.buttons) {
      EXPECT_GE(2 * b.radius, target - 0.5f) << b.label;
      const float r = b.radius * 1.1f;  // the hit area's grace
      const bool meets = b.center.y - r < banner_bottom && b.center.x + r > banner_left &&
                         b.center.x - r < banner_left + 320;
      EXPECT_FALSE(meets) << b.label << " reaches the banner";
    }
    EXPECT_GT(l.stickZoneTop, banner_bottom);
  }
}

TEST(TouchLayoutTest, EveryButtonDrivesItsActionByDefault) {
  const TouchLayout l = ComputeTouchLayout(1920, 1080, 160);
  const engine::InputActions bindings;
  const std::pair<const char*, std::string_view> expected[] = {
      {"Touch Fire", actions::kFire},
      {"Touch Jump", actions::kJump},
      {"Touch Crouch", actions::kCrouch},
      {"Touch Reload", actions::kReload},
      {"Touch Weapon", actions::kSwitchWeapon},
      {"Touch Pause", actions::kPause},
      {"Touch Aim", actions::kAim},
      {"Touch Sprint", actions::kSprint}};
  ASSERT_EQ(l.buttons.size(), std::size(expected));
  for (const auto& [control, action] : expected) {
    bool found = false;
    for (const TouchButton& b : l.buttons)
      if (b.control == control) {
        found = true;
        EXPECT_EQ(l.ButtonAt(b.center), &b);
        EXPECT_EQ(bindings.ActionsBoundTo(control), std::vector<std::string>{std::string(action)});
      }
    EXPECT_TRUE(found) << control;
  }
  EXPECT_EQ(l.ButtonAt({960, 200}), nullptr);
}

// The player's changes: the left hand's layout mirrors the stick and the thumb's buttons but
// keeps pause by the right edge; a moved stick takes its grab zone along; a finger there moves.
TEST(TouchLayoutTest, PlayersChangesMirrorMoveAndCarryTheStickZone) {
  const TouchLayout plain = ComputeTouchLayout(1280, 720, 160);
  const auto find = [](const TouchLayout& l, const std::string& control) {
    for (const TouchButton& b : l.buttons)
      if (b.control == control) return b;
    return TouchButton{};
  };
  touch::ShapeTweaks left;
  left.leftHanded = true;
  const TouchLayout mirrored = WithPlayerChanges(plain, left);
  EXPECT_NEAR(mirrored.stickCenter.x, 1280 - plain.stickCenter.x, 1e-3f);
  EXPECT_NEAR(find(mirrored, "Touch Fire").center.x, 1280 - find(plain, "Touch Fire").center.x,
              1e-3f);
  EXPECT_EQ(find(mirrored, "Touch Pause").center, find(plain, "Touch Pause").center);
  EXPECT_TRUE(mirrored.InStickZone(mirrored.stickCenter));
  EXPECT_FALSE(mirrored.InStickZone(plain.stickCenter));

  touch::ShapeTweaks moved;
  moved.controls[std::string(touch::kStick)] = {200, -100, 150};
  const TouchLayout l = WithPlayerChanges(plain, moved);
  EXPECT_NEAR(l.stickCenter.x, plain.stickCenter.x + 256, 1e-3f);
  EXPECT_NEAR(l.stickCenter.y, plain.stickCenter.y - 72, 1e-3f);
  EXPECT_NEAR(l.stickRadius, plain.stickRadius * 1.5f, 1e-3f);
  TouchControls controls;
  controls.SetPlaying(true);
  controls.SetLayout(l);
  engine::Input input;
  controls.FingerDown(1, l.stickCenter, input);
  EXPECT_TRUE(controls.stickHeld());
  // Without changes the layout is the one computed.
  EXPECT_EQ(WithPlayerChanges(plain, {}).stickCenter, plain.stickCenter);
}

TEST(TouchControlsLayerTest, ShownControlsAreTheInterfaceWhereTheyLieAndAClickPressesOne) {
  engine::Input input;
  TouchControls controls;
  controls.SetLayout(ComputeTouchLayout(1280, 720, 96));
  TouchControlsLayer layer(controls, input);
  const TouchButton* jump = nullptr;
  for (const TouchButton& b : controls.layout().buttons)
    if (b.control == "Touch Jump") jump = &b;
  ASSERT_NE(jump, nullptr);
  EXPECT_FALSE(layer.DepthAt(jump->center)) << "hidden controls take nothing";
  layer.SetShown(true);
  EXPECT_EQ(layer.DepthAt(jump->center), TouchControlsLayer::kDepth);
  EXPECT_EQ(layer.DepthAt(controls.layout().stickCenter), TouchControlsLayer::kDepth);
  EXPECT_FALSE(layer.DepthAt({640, 200})) << "the open view is the world's";
  layer.TakeClick(jump->center, jump->center);
  input.BeginFrame();
  EXPECT_TRUE(input.Pressed(actions::kJump));
}

class TouchControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    controls.SetLayout(ComputeTouchLayout(1920, 1080, 160));
    controls.SetLookScale(0.1f, false);
    controls.SetPlaying(true);
  }
  const TouchButton& Button(const std::string& control) {
    for (const TouchButton& b : controls.layout().buttons)
      if (b.control == control) return b;
    throw std::runtime_error("no button " + control);
  }
  void Frame() { input.BeginFrame(); }

  engine::Input input;
  TouchControls controls;
};

TEST_F(TouchControlsTest, ButtonsHoldTheirActionsUntilLifted) {
  const TouchButton& fire = Button("Touch Fire");
  controls.FingerDown(1, fire.center, input);
  Frame();
  EXPECT_TRUE(input.Pressed(actions::kFire));
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_FALSE(input.clicked()) << "firing must not tap the UI under the button";
  controls.FingerMove(1, fire.center + Vec2{300, 0}, input);  // slid off: still held
  Frame();
  EXPECT_TRUE(input.Held(actions::kFire));
  controls.FingerUp(1, fire.center, input);
  Frame();
  EXPECT_TRUE(input.Released(actions::kFire));
  EXPECT_FALSE(input.clicked());

  controls.FingerDown(2, Button("Touch Jump").center, input);
  controls.FingerUp(2, Button("Touch Jump").center, input);
  Frame();
  EXPECT_TRUE(input.Pressed(actions::kJump));
}

TEST_F(TouchControlsTest, PausePressesWhenLiftedOverItAndSlidingAwayCancels) {
  const Vec2 pause = Button("Touch Pause").center;
  controls.FingerDown(1, pause, input);
  Frame();
  EXPECT_FALSE(input.Pressed(actions::kPause)) << "not on the touch, only on the lift";
  EXPECT_TRUE(controls.IsPressed("Touch Pause")) << "lit while the thumb is on it";
  controls.FingerMove(1, pause + Vec2{-400, 300}, input);
  controls.FingerUp(1, pause + Vec2{-400, 300}, input);
  Frame();
  Frame();
  EXPECT_FALSE(input.Held(actions::kPause));
  EXPECT_FALSE(input.Released(actions::kPause));

  controls.FingerDown(2, pause, input);
  controls.FingerMove(2, pause + Vec2{-400, 0}, input);  // away and back again
  controls.FingerMove(2, pause + Vec2{2, 2}, input);
  controls.FingerUp(2, pause + Vec2{2, 2}, input);
  Frame();
  EXPECT_TRUE(input.Pressed(actions::kPause));
}

TEST_F(TouchControlsTest, TwoThumbsOnOneButtonReleaseItOnce) {
  const Vec2 c = Button("Touch Crouch").center;
  controls.FingerDown(1, c, input);
  controls.FingerDown(2, c + Vec2{3, 3}, input);
  Frame();
  controls.FingerUp(1, c, input);
  Frame();
  EXPECT_TRUE(input.Held(actions::kCrouch)) << "the other thumb still holds it";
  controls.FingerUp(2, c, input);
  Frame();
  EXPECT_FALSE(input.Held(actions::kCrouch));
}

TEST_F(TouchControlsTest, StickFollowsTheThumbAndCentresOnRelease) {
  const TouchLayout& l = controls.layout();
  const Vec2 grab = l.stickCenter + Vec2{40, -30};
  controls.FingerDown(5, grab, input);
  EXPECT_TRUE(controls.stickHeld());
  EXPECT_EQ(controls.stickMove(), Vec2(0, 0)) << "the stick comes to where the thumb lands";
  controls.FingerMove(5, grab + Vec2{0, -l.stickRadius}, input);  // thumb up: forward
  EXPECT_NEAR(controls.stickMove().y, 1.f, 1e-4f);
  EXPECT_NEAR(controls.stickMove().x, 0.f, 1e-4f);
  controls.FingerMove(5, grab + Vec2{3 * l.stickRadius, 0}, input);  // far right: capped
  EXPECT_NEAR(glm::length(controls.stickMove()), 1.f, 1e-4f);
  controls.FingerMove(5, grab + Vec2{l.stickRadius * 0.05f, 0}, input);  // dead zone
  EXPECT_EQ(controls.stickMove(), Vec2(0, 0));
  controls.FingerUp(5, grab, input);
  EXPECT_FALSE(controls.stickHeld());
  EXPECT_EQ(controls.stickMove(), Vec2(0, 0));
}

TEST_F(TouchControlsTest, LookAreaTurnsTheViewAndHonoursInvert) {
  controls.FingerDown(3, {1000, 300}, input);
  controls.FingerMove(3, {1100, 340}, input);
  Frame();
  EXPECT_NEAR(input.lookDelta().x, 10.f, 1e-4f);
  EXPECT_NEAR(input.lookDelta().y, 4.f, 1e-4f) << "finger down looks down";
  controls.SetLookScale(0.1f, true);
  controls.FingerMove(3, {1100, 380}, input);
  Frame();
  EXPECT_NEAR(input.lookDelta().y, -4.f, 1e-4f);
  EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(TouchControlsTest, UiButtonsAndMenusGetPlainTaps) {
  controls.takesPress = [](Vec2 p) { return p.x > 900 && p.x < 1000 && p.y < 100; };
  controls.FingerDown(1, {950, 50}, input);
  controls.FingerUp(1, {950, 50}, input);
  Frame();
  EXPECT_TRUE(input.clicked());
  EXPECT_EQ(input.clickPosition(), Vec2(950, 50));

  controls.SetPlaying(false);  // in a menu the fire button's place is just screen
  const Vec2 fire = Button("Touch Fire").center;
  controls.FingerDown(2, fire, input);
  controls.FingerUp(2, fire, input);
  Frame();
  EXPECT_TRUE(input.clicked());
  EXPECT_FALSE(controls.IsPressed("Touch Fire"));
}

TEST_F(TouchControlsTest, ReleaseAllLetsGoWithoutClicking) {
  controls.SetPlaying(false);
  controls.FingerDown(1, {500, 500}, input);
  Frame();
  controls.SetPlaying(true);
  controls.FingerDown(2, Button("Touch Reload").center, input);
  controls.FingerDown(3, controls.layout().stickCenter, input);
  controls.FingerMove(3, controls.layout().stickCenter + Vec2{0, -80}, input);
  Frame();
  EXPECT_TRUE(input.Held(actions::kReload));
  controls.ReleaseAll(input);
  Frame();
  EXPECT_FALSE(input.Held(actions::kReload));
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_FALSE(input.clicked()) << "losing focus must not press what was under a finger";
  EXPECT_EQ(controls.stickMove(), Vec2(0, 0));
  controls.FingerUp(1, {500, 500}, input);  // a lift after the release changes nothing
  Frame();
  EXPECT_FALSE(input.clicked());
}

}  // namespace
}  // namespace app
