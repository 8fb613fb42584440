#include "app/window/sdl_input.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input_actions.h"
#include "kits/touch/on_screen_buttons.h"
#include "kits/touch/pointer.h"

namespace app {
namespace {

namespace actions = engine::actions;

class SdlInputTest : public ::testing::Test {
 protected:
  void Begin(bool playing) {
    frame.playing = playing;
    router.BeginEvents(input, frame);
  }
  void Send(const SDL_Event& e) { router.Handle(e, input); }
  // Ends this frame's events and runs the engine's input phase.
  void Frame() {
    router.EndEvents(input);
    input.BeginFrame();
  }

  static SDL_Event Key(SDL_Keycode sym, SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
  }
  static SDL_Event Motion(int x, int y, int dx, int dy, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
  }
  static SDL_Event Button(Uint8 button, bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event PadAxis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
  }
  static SDL_Event PadButton(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = button;
    return e;
  }

  engine::Input input;
  SdlInput router;
  InputFrame frame;
};

TEST_F(SdlInputTest, KeysGoByTheirSdlNamesAndWasdMoves) {
  Begin(true);
  Send(Key(SDLK_w, SDL_SCANCODE_W, true));
  Send(Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, true));
  Frame();
  EXPECT_TRUE(input.GetKeyDown("W"));
  EXPECT_TRUE(input.GetKeyDown("Escape"));
  EXPECT_TRUE(input.Pressed(actions::kPause));
  EXPECT_EQ(input.move(), Vec2(0, 1));
  Begin(true);
  Send(Key(SDLK_w, SDL_SCANCODE_W, true, /*repeat=*/true));  // auto-repeat is not a new press
  Send(Key(SDLK_LEFT, SDL_SCANCODE_LEFT, true));
  Frame();
  EXPECT_FALSE(input.GetKeyDown("W"));
  EXPECT_EQ(input.move(), Vec2(-1, 1));
  Begin(true);
  Send(Key(SDLK_w, SDL_SCANCODE_W, false));
  Send(Key(SDLK_LEFT, SDL_SCANCODE_LEFT, false));
  Send(Key(SDLK_SPACE, SDL_SCANCODE_SPACE, true));
  Frame();
  EXPECT_TRUE(input.GetKeyUp("W"));
  EXPECT_TRUE(input.GetKeyDown("Space"));
  EXPECT_TRUE(input.Pressed(actions::kJump));
  EXPECT_EQ(input.move(), Vec2(0, 0));
}

TEST(KeyControlNameTest, MoveKeysGoByPlaceOnAnyLayout) {
  struct Case {
    SDL_Scancode place;
    SDL_Keycode key;
    const char* control;
  };
  const Case cases[] = {
      {SDL_SCANCODE_W, SDLK_w, "W"},  // US
      {SDL_SCANCODE_W, SDLK_z, "W"},  // French: Z where US has W
      {SDL_SCANCODE_Q, SDLK_a, "Q"},  // French: A where US has Q
      {SDL_SCANCODE_Z, SDLK_w, "Z"},  // French: W where US has Z
      {SDL_SCANCODE_G, SDLK_g, "G"},  // other letters by their name
      {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, "Left Shift"},
      {SDL_SCANCODE_UP, SDLK_UP, "Up"},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyControlName(c.place, c.key), c.control) << c.control;
}

TEST_F(SdlInputTest, MenuMouseClicksAtDrawablePixels) {
  frame.pixelsPerPointX = frame.pixelsPerPointY = 2;  // a high-DPI window
  Begin(false);
  Send(Motion(100, 50, 5, 5));
  Send(Button(SDL_BUTTON_LEFT, true, 100, 50));
  Frame();
  EXPECT_EQ(input.pointerPosition(), Vec2(200, 100));
  EXPECT_EQ(input.lookDelta(), Vec2(0, 0)) << "no look outside play";
  Begin(false);
  Send(Button(SDL_BUTTON_LEFT, false, 100, 50));
  Frame();
  EXPECT_TRUE(input.clicked());
  EXPECT_EQ(input.clickPosition(), Vec2(200, 100));
}

TEST_F(SdlInputTest, CapturedMouseLooksAndFiresWithoutClicking) {
  frame.look.mouse = {2, 2, false};
  Begin(true);
  Send(Motion(0, 0, 400, 400));  // the jump when capture starts
  Send(Motion(0, 0, 10, -5));
  Send(Button(SDL_BUTTON_LEFT, true, 0, 0));
  Frame();
  EXPECT_NEAR(input.lookDelta().x, 10 * 0.24f, 1e-4f);
  EXPECT_NEAR(input.lookDelta().y, -5 * 0.24f, 1e-4f);
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  frame.look.mouse.invert = true;
  Begin(true);
  Send(Motion(0, 0, 0, 10));
  Frame();
  EXPECT_NEAR(input.lookDelta().y, -10 * 0.24f, 1e-4f);
  // The press outlives play (the pause menu opened): its release must not click the menu.
  Begin(false);
  Send(Button(SDL_BUTTON_LEFT, false, 0, 0));
  Frame();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.clicked());
}

TEST_F(SdlInputTest, MouseEventsMadeFromTouchAreIgnored) {
  Begin(false);
  Send(Button(SDL_BUTTON_LEFT, true, 10, 10, SDL_TOUCH_MOUSEID));
  Send(Button(SDL_BUTTON_LEFT, false, 10, 10, SDL_TOUCH_MOUSEID));
  Frame();
  EXPECT_FALSE(input.clicked());
  Begin(false);
  Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  Send(Finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
  Frame();
  EXPECT_TRUE(input.clicked());
  EXPECT_EQ(input.clickPosition(), Vec2(640, 180));
  EXPECT_TRUE(router.touchInUse());
}

TEST_F(SdlInputTest, GamepadMovesLooksFiresAndPauses) {
  Begin(true);
  Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -32767));  // stick up: forward
  Send(PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 32767));
  Send(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000));
  Send(PadButton(SDL_CONTROLLER_BUTTON_A, true));
  Send(PadButton(SDL_CONTROLLER_BUTTON_START, true));
  Frame();
  EXPECT_NEAR(input.move().y, 1.f, 1e-3f);
  EXPECT_NEAR(input.lookDelta().x, 160.f / 60, 1e-2f);
  EXPECT_TRUE(input.Pressed(actions::kFire));
  EXPECT_FALSE(input.GetMouseButton(0)) << "the trigger is no pointer";
  EXPECT_TRUE(input.Pressed(actions::kJump));
  EXPECT_TRUE(input.Pressed(actions::kPause));
  // Play ends (paused): the held trigger and buttons are let go, the move stops.
  Begin(false);
  Frame();
  EXPECT_FALSE(input.Held(actions::kFire));
  EXPECT_FALSE(input.Held(actions::kJump));
  EXPECT_EQ(input.move(), Vec2(0, 0));
}

TEST_F(SdlInputTest, GamepadDrivesAPointerInMenus) {
  Begin(false);
  const Vec2 start = router.gamepadPointer();
  Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
  Frame();
  EXPECT_GT(router.gamepadPointer().x, start.x);
  Begin(false);
  Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0));
  Send(PadButton(SDL_CONTROLLER_BUTTON_A, true));
  Send(PadButton(SDL_CONTROLLER_BUTTON_A, false));
  Frame();
  EXPECT_TRUE(input.clicked());
  EXPECT_EQ(input.clickPosition(), router.gamepadPointer());
  EXPECT_TRUE(router.gamepadPointerInUse()) << "the window draws the pad's pointer";
  Send(Motion(10, 10, 1, 1));
  EXPECT_FALSE(router.gamepadPointerInUse()) << "the mouse has the system cursor";
}

TEST_F(SdlInputTest, ScriptedTapsGoThroughTheTouchControls) {
  // In play a tap on the fire button fires, as a thumb would; it is no click on the UI.
  Begin(true);
  const TouchButton* fire = nullptr;
  for (const TouchButton& b : router.touch().layout().buttons)
    if (b.control == "Touch Fire") fire = &b;
  ASSERT_NE(fire, nullptr);
  router.Tap(fire->center, input);
  Frame();
  EXPECT_TRUE(input.Pressed(actions::kFire));
  EXPECT_FALSE(input.clicked());
  EXPECT_TRUE(router.touchInUse()) << "the controls are drawn for the finger";
  Begin(true);
  Frame();
  EXPECT_FALSE(input.Held(actions::kFire)) << "let go with the finger";
  // Outside play the same tap is a plain click at that pixel.
  Begin(false);
  router.Tap({100, 200}, input);
  Frame();
  EXPECT_TRUE(input.clicked());
  EXPECT_EQ(input.clickPosition(), Vec2(100, 200));
}

TEST_F(SdlInputTest, TheTouchKitHearsHowManyFingersAreDownAndTheButtonsTheGameAsksFor) {
  touch::OnScreenButtons::Reset();
  Begin(false);
  Send(Finger(SDL_FINGERDOWN, 1, 0.2f, 0.5f));
  Send(Finger(SDL_FINGERDOWN, 2, 0.6f, 0.5f));
  Frame();
  EXPECT_EQ(touch::Touchscreen::fingerCount(), 2);
  Begin(false);
  Send(Finger(SDL_FINGERUP, 1, 0.2f, 0.5f));
  Frame();
  EXPECT_EQ(touch::Touchscreen::fingerCount(), 1);
  router.ReleaseAll(input);
  EXPECT_EQ(touch::Touchscreen::fingerCount(), 0) << "a window losing focus lets go of all";

  // Nothing asked for: a hunter's buttons. A survivor asks for its own, and gets only those.
  const auto controls = [&] {
    std::vector<std::string> out;
    for (const TouchButton& b : router.touch().layout().buttons) out.push_back(b.control);
    return out;
  };
  Begin(true);
  EXPECT_NE(std::find(controls().begin(), controls().end(), "Touch Reload"), controls().end());
  int survivor = 0;
  touch::OnScreenButtons::Request(&survivor,
                                  {{"Touch Fire", "HIT", touch::ButtonPlace::Main},
                                   {"Touch Inventory", "BAG", touch::ButtonPlace::Tool}});
  Begin(true);
  EXPECT_EQ(controls(), (std::vector<std::string>{"Touch Fire", "Touch Pause", "Touch Inventory"}));
  touch::OnScreenButtons::Reset();
}

TEST_F(SdlInputTest, IdleDevicesLeaveAScriptedMoveAlone) {
  Begin(true);
  input.SetMove({0.5f, 0});  // the automation's `move`
  Frame();
  Begin(true);
  Frame();
  EXPECT_EQ(input.move(), Vec2(0.5f, 0));
}

TEST_F(SdlInputTest, ReleaseAllLetsGoOfEverything) {
  Begin(false);
  Send(Key(SDLK_d, SDL_SCANCODE_D, true));
  Send(Button(SDL_BUTTON_LEFT, true, 30, 30));
  Frame();
  EXPECT_EQ(input.move(), Vec2(1, 0));
  router.ReleaseAll(input);
  Frame();
  EXPECT_FALSE(input.GetKey("D"));
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_FALSE(input.clicked()) << "a focus change must not click";
  EXPECT_EQ(input.move(), Vec2(0, 0));
  // The key's own release arriving later is harmless.
  Begin(false);
  Send(Key(SDLK_d, SDL_SCANCODE_D, false));
  Frame();
  EXPECT_FALSE(input.GetKeyUp("D"));
}

TEST(PadButtonControlTest, ButtonsFeedTheirControlsWhichTheDefaultsBindToActions) {
  const engine::InputActions bindings;
  const struct {
    int button;
    const char* control;
    const char* action;  // "" for none
  } table[] = {
      {SDL_CONTROLLER_BUTTON_A, "Pad A", "Jump"},
      {SDL_CONTROLLER_BUTTON_B, "Pad B", "Crouch"},
      {SDL_CONTROLLER_BUTTON_X, "Pad X", "Reload"},
      {SDL_CONTROLLER_BUTTON_Y, "Pad Y", "SwitchWeapon"},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "Pad RightShoulder", "SwitchWeapon"},
      {SDL_CONTROLLER_BUTTON_START, "Pad Start", "Pause"},
      {SDL_CONTROLLER_BUTTON_BACK, "Pad Back", ""},  // the game's (kill count)
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, "Pad LeftStick", "Sprint"},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "Pad DpadUp", ""},
  };
  for (const auto& row : table) {
    EXPECT_EQ(PadButtonControl(row.button), row.control);
    const auto bound = bindings.ActionsBoundTo(row.control);
    if (*row.action)
      EXPECT_EQ(bound, std::vector<std::string>{row.action}) << row.control;
    else
      EXPECT_TRUE(bound.empty()) << row.control;
  }
  EXPECT_EQ(PadButtonControl(SDL_CONTROLLER_BUTTON_GUIDE), "");
}

}  // namespace
}  // namespace app
