#pragma once
// The input state of a frame. The window, touch controls, gamepad and the automation all feed
// the same state, so a bot plays exactly the game a person plays.
//
// Keys are named as SDL names them ("G", "Escape", "Space", "W"); pointer buttons are
// "MouseLeft", "MouseRight", "MouseMiddle". "AC Back" is the Android back key.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

class Engine;

class Input {
 public:
  // --- Queries (game code) ---
  bool GetKey(std::string_view name) const;      // held this frame
  bool GetKeyDown(std::string_view name) const;  // went down this frame
  bool GetKeyUp(std::string_view name) const;    // went up this frame
  bool GetMouseButton(int button) const;         // 0 left, 1 right, 2 middle
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  // The button went down this frame from the pointer itself (a click or a touch at
  // pressPosition()), not from a key standing in for it (a captured mouse, a fire button on the
  // touch controls, a gamepad trigger, a script's `key MouseLeft down`).
  bool GetPointerButtonDown(int button) const;
  // "Horizontal" / "Vertical": the move input, -1 .. 1 (stick, WASD or script).
  // "Look X" / "Look Y": degrees of yaw / pitch asked for this frame.
  // "Mouse ScrollWheel": scroll this frame.
  float GetAxis(std::string_view axis) const;
  Vec2 move() const;
  Vec2 lookDelta() const { return look_; }
  Vec2 pointerPosition() const { return pointer_; }  // screen pixels, origin top left
  Vec2 pointerDelta() const { return pointer_delta_; }
  float scroll() const { return scroll_; }
  // A click (press and release) completed this frame at this position, if any.
  bool clicked() const { return clicked_; }
  Vec2 clickPosition() const { return click_pos_; }
  Vec2 pressPosition() const { return press_pos_; }  // where that click's press went down
  bool backKey() const { return GetKey("AC Back"); }
  // While an advertisement covers the screen the game sees no input.
  bool blocked() const { return blocked_; }
  void SetBlocked(bool b) { blocked_ = b; }

  // --- Feeding (window, touch controls, automation) ---
  // Events queue up and take effect in the next frame's input phase, in order.
  void QueueKey(std::string_view name, bool down);
  void QueueKeyTap(std::string_view name);  // down in the next frame, up in the one after
  void SetMove(Vec2 move);                  // held until changed
  void SetKeyboardMove(Vec2 move);          // from WASD; combined with SetMove
  void AddLook(Vec2 degrees);               // consumed by the next frame
  void QueuePointer(Vec2 position);
  void QueuePointerButton(int button, bool down, Vec2 position);
  void QueueScroll(float amount);
  // A tap at a screen pixel: pointer down and up at that point in the next frame.
  void QueueTap(Vec2 position);

  // Frame loop: applies queued events and computes this frame's edges.
  void BeginFrame();

 private:
  struct Event {
    enum class Kind { Key, KeyTapUp, Pointer, Button, Scroll } kind;
    std::string name;
    bool down = false;
    Vec2 pos{0, 0};
    int button = 0;
    float amount = 0;
  };
  static std::string ButtonName(int b);

  std::vector<Event> queue_;
  std::vector<Event> next_frame_;
  std::set<std::string, std::less<>> held_, down_, up_;
  std::set<std::string, std::less<>> pointer_down_;
  Vec2 move_{0, 0}, keyboard_move_{0, 0};
  Vec2 look_{0, 0}, look_pending_{0, 0};
  Vec2 pointer_{0, 0}, pointer_delta_{0, 0};
  float scroll_ = 0, scroll_pending_ = 0;
  bool clicked_ = false;
  Vec2 click_pos_{0, 0};
  Vec2 press_pos_{0, 0};
  bool blocked_ = false;
};

}  // namespace engine
