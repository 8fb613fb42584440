#pragma once
// Turns SDL's events into the engine's input: keyboard keys and mouse buttons as controls by
// their names (pointer and clicks for the UI; look and the Fire binding while the pointer is
// captured in play), touch (taps on the UI, the on-screen controls in play), and game
// controllers (buttons and triggers as "Pad ..." controls, left stick Move, right stick Look,
// in menus a pointer that the south button clicks). The bindings (engine/input_actions.h) turn
// controls into actions; every device ends in the same Input calls the automation makes.
#include <SDL.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "app/window/touch_controls.h"
#include "engine/input.h"
#include "kits/touch/look_tuning.h"

namespace app {

// What the window knows about this frame.
struct InputFrame {
  bool playing = false;  // the pointer is captured and the touch controls are live
  float pixelsPerPointX = 1, pixelsPerPointY = 1;  // high-DPI: drawable pixels per window unit
  float width = 1280, height = 720;                // drawable pixels
  float dpi = 96;
  touch::LookTuning look;
  float seconds = 1.f / 60;  // real length of the last frame, for stick look
};

class SdlInput {
 public:
  SdlInput() = default;
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Before this frame's events: follows play starting or ending and the screen size.
  void BeginEvents(engine::Input& input, const InputFrame& frame);
  void Handle(const SDL_Event& event, engine::Input& input);
  // After the events: the combined move of stick and pad, the pad's look and triggers.
  void EndEvents(engine::Input& input);
  // Lets go of every key, button, finger and stick (the window lost focus).
  void ReleaseAll(engine::Input& input);
  // Rumble on every game controller that has it, and the first haptic device (a phone's
  // vibrator): strength 0 .. 1.
  void Rumble(float strength, float seconds);
  // A finger that lands and lifts at once (a script's tap): the same path as a real one.
  void Tap(Vec2 p, engine::Input& input);

  TouchControls& touch() { return touch_; }
  const TouchControls& touch() const { return touch_; }
  // True after a finger was used and until the mouse or keyboard is used again.
  bool touchInUse() const { return touch_in_use_; }
  Vec2 gamepadPointer() const { return pad_pointer_; }
  // True while the gamepad drives the menu pointer (until the mouse or a finger moves it).
  bool gamepadPointerInUse() const { return pad_pointer_in_use_; }

 private:
  void KeyChanged(const SDL_KeyboardEvent& key, bool down, engine::Input& input);
  void MouseButton(const SDL_MouseButtonEvent& button, bool down, engine::Input& input);
  void PadButton(int button, bool down, engine::Input& input);
  void PadKey(const std::string& name, bool down, engine::Input& input);

  InputFrame frame_;
  bool playing_known_ = false;
  TouchControls touch_;
  bool touch_in_use_ = false;
  bool skip_relative_ = false;  // the first relative motion after capture is a jump

  std::set<std::string> keys_;  // keyboard keys held, by name
  Vec2 pointer_{0, 0};
  std::array<bool, 3> mouse_held_as_key_{};  // pressed while captured: released as a key

  std::map<int, SDL_GameController*> pads_;  // by joystick instance id
  SDL_Haptic* haptic_ = nullptr;
  bool haptic_tried_ = false;
  std::array<float, SDL_CONTROLLER_AXIS_MAX> pad_axes_{};
  std::set<std::string> pad_keys_;
  bool pad_click_ = false;
  Vec2 pad_pointer_{0, 0};
  bool pad_pointer_in_use_ = false;
  long long scripted_fingers_ = 0;
  std::set<long long> fingers_;          // on the touch screen now (the touch kit hears the count)
  std::map<long long, Vec2> finger_at_;  // where each is, for a pinch
  unsigned long long buttons_version_ = ~0ull;  // of the on-screen buttons laid out
  unsigned long long tweaks_version_ = ~0ull;   // of the player's changes to them
  Vec2 set_move_{0, 0};                         // the last Move value this class fed
};

// The control a game controller button feeds ("Pad A" for the south button; "" for none).
std::string PadButtonControl(int sdl_controller_button);
// The control a keyboard key feeds: its SDL name, except that the move keys go by place, so
// they sit under the same fingers on any layout: the keys where a US keyboard has W, A, S and D
// are named so, and a letter W, A, S or D that this layout puts elsewhere is named after its
// place instead.
std::string KeyControlName(SDL_Scancode scancode, SDL_Keycode key);

}  // namespace app
