#include "app/window/sdl_input.h"

#include "kits/touch/layout_tweaks.h"

#include <algorithm>
#include <cmath>

#include "engine/input_controls.h"
#include "kits/touch/on_screen_buttons.h"
#include "kits/touch/pointer.h"

namespace app {

namespace {

const std::string_view kMouseNames[3] = {
    engine::controls::kMouseLeft, engine::controls::kMouseRight, engine::controls::kMouseMiddle};
// The window's own source of the Move action's value (the sticks), beside the scripts' and bots'.
constexpr std::string_view kMoveSource = "window";

int MouseIndex(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

// Radial dead zone, rescaled so the stick still reaches 1 at the edge.
Vec2 DeadZone(Vec2 v, float zone) {
  const float length = glm::length(v);
  if (length <= zone) return {0, 0};
  const float scaled = std::min((length - zone) / (1.f - zone), 1.f);
  return v / length * scaled;
}

}  // namespace

std::string PadButtonControl(int b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
      return "Pad A";
    case SDL_CONTROLLER_BUTTON_B:
      return "Pad B";
    case SDL_CONTROLLER_BUTTON_X:
      return "Pad X";
    case SDL_CONTROLLER_BUTTON_Y:
      return "Pad Y";
    case SDL_CONTROLLER_BUTTON_BACK:
      return "Pad Back";
    case SDL_CONTROLLER_BUTTON_START:
      return "Pad Start";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return "Pad LeftStick";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return "Pad RightStick";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return "Pad LeftShoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return "Pad RightShoulder";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return "Pad DpadUp";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return "Pad DpadDown";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return "Pad DpadLeft";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return "Pad DpadRight";
    default:
      return "";
  }
}

std::string KeyControlName(SDL_Scancode scancode, SDL_Keycode key) {
  const auto is_move_place = [](SDL_Scancode s) {
    return s == SDL_SCANCODE_W || s == SDL_SCANCODE_A || s == SDL_SCANCODE_S || s == SDL_SCANCODE_D;
  };
  if (is_move_place(scancode)) return SDL_GetScancodeName(scancode);
  const char* raw = SDL_GetKeyName(key);
  const std::string name = raw ? raw : "";
  // This layout has the letter elsewhere: it is named after its place, so it cannot move the
  // player from a place a US keyboard gives another key.
  if (name == "W" || name == "A" || name == "S" || name == "D") {
    const char* place = SDL_GetScancodeName(scancode);
    return place ? place : "";
  }
  return name;
}

SdlInput::~SdlInput() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  if (haptic_) SDL_HapticClose(haptic_);
  if (haptic_tried_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlInput::Rumble(float strength, float seconds) {
  const float s = std::clamp(strength, 0.f, 1.f);
  const Uint32 ms = static_cast<Uint32>(std::clamp(seconds, 0.f, 2.f) * 1000);
  const Uint16 level = static_cast<Uint16>(s * 0xFFFF);
  for (auto& [id, pad] : pads_) SDL_GameControllerRumble(pad, level, level, ms);
  if (!haptic_tried_) {
    haptic_tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
      haptic_ = SDL_HapticOpen(0);
      if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
      }
    }
  }
  if (haptic_) SDL_HapticRumblePlay(haptic_, s, ms);
}

void SdlInput::BeginEvents(engine::Input& input, const InputFrame& frame) {
  const bool resized = frame.width != frame_.width || frame.height != frame_.height ||
                       frame.dpi != frame_.dpi || touch_.layout().width == 0;
  // The game asks for the buttons play needs now (a character's verbs, a hunt's kill key).
  const unsigned long long version = touch::OnScreenButtons::version();
  const bool asked_changed =
      version != buttons_version_ || touch::Layout::version() != tweaks_version_;
  if (!playing_known_ || frame.playing != frame_.playing) {
    // Whatever was held under the old mode is let go; the new mode starts clean.
    touch_.ReleaseAll(input);
    for (const std::string& key : pad_keys_) input.QueueKey(key, false);
    pad_keys_.clear();
    if (frame.playing) skip_relative_ = true;
    if (!frame.playing && set_move_ != Vec2{0, 0}) {
      input.SetAxis(engine::actions::kMove, {0, 0}, kMoveSource);
      set_move_ = {0, 0};
    }
    playing_known_ = true;
  }
  frame_ = frame;
  touch_.SetPlaying(frame.playing);
  if (resized || asked_changed) {
    const std::vector<touch::OnScreenButton> asked = touch::OnScreenButtons::Current();
    touch_.SetLayout(WithPlayerChanges(ComputeTouchLayout(
        frame.width, frame.height, frame.dpi, asked.empty() ? DefaultTouchButtons() : asked)));
    buttons_version_ = version;
    tweaks_version_ = touch::Layout::version();
  }
  if (resized) pad_pointer_ = {frame.width / 2, frame.height / 2};
  touch_.SetLookScale(frame.look.Degrees(touch::LookDevice::Touch, {1, 1}, frame.height));
}

void SdlInput::Handle(const SDL_Event& e, engine::Input& input) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      KeyChanged(e.key, e.type == SDL_KEYDOWN, input);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // the finger events carry it
      touch_in_use_ = false;
      pad_pointer_in_use_ = false;
      if (frame_.playing) {
        if (skip_relative_) {
          skip_relative_ = false;
          break;
        }
        input.AddLook(frame_.look.Degrees(
            touch::LookDevice::Mouse,
            {static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)}, frame_.height));
      } else {
        pointer_ = {static_cast<float>(e.motion.x) * frame_.pixelsPerPointX,
                    static_cast<float>(e.motion.y) * frame_.pixelsPerPointY};
        input.QueuePointer(pointer_);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      touch_in_use_ = false;
      MouseButton(e.button, e.type == SDL_MOUSEBUTTONDOWN, input);
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      input.QueueScroll(static_cast<float>(e.wheel.y) *
                        (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      touch_in_use_ = true;
      pad_pointer_in_use_ = false;
      const Vec2 p{e.tfinger.x * frame_.width, e.tfinger.y * frame_.height};
      const long long id = static_cast<long long>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) fingers_.insert(id);
      if (e.type == SDL_FINGERUP) fingers_.erase(id);
      // Two fingers moving apart or together pinch (the touch layout editor sizes with it).
      if (e.type == SDL_FINGERMOTION && finger_at_.size() == 2 && finger_at_.count(id)) {
        const Vec2 other = std::find_if(finger_at_.begin(), finger_at_.end(), [&](const auto& f) {
                             return f.first != id;
                           })->second;
        const float before = glm::length(finger_at_[id] - other);
        if (before > 1.f) touch::Touchscreen::AddPinch(glm::length(p - other) / before);
      }
      if (e.type == SDL_FINGERUP)
        finger_at_.erase(id);
      else
        finger_at_[id] = p;
      if (e.type == SDL_FINGERDOWN)
        touch_.FingerDown(id, p, input);
      else if (e.type == SDL_FINGERMOTION)
        touch_.FingerMove(id, p, input);
      else
        touch_.FingerUp(id, p, input);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
        pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
      break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = pads_.find(e.cdevice.which);
      if (it != pads_.end()) {
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
      }
      if (pads_.empty()) {
        for (const std::string& key : pad_keys_) input.QueueKey(key, false);
        pad_keys_.clear();
        pad_axes_.fill(0);
      }
      break;
    }
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis < SDL_CONTROLLER_AXIS_MAX)
        pad_axes_[e.caxis.axis] =
            std::clamp(static_cast<float>(e.caxis.value) / 32767.f, -1.f, 1.f);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      PadButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, input);
      break;
    default:
      break;
  }
}

void SdlInput::KeyChanged(const SDL_KeyboardEvent& key, bool down, engine::Input& input) {
  if (down && key.repeat) return;
  touch_in_use_ = false;
  const std::string name = KeyControlName(key.keysym.scancode, key.keysym.sym);
  if (name.empty()) return;
  if (down) {
    if (keys_.insert(name).second) input.QueueKey(name, true);
  } else if (keys_.erase(name)) {
    input.QueueKey(name, false);
  }
}

void SdlInput::MouseButton(const SDL_MouseButtonEvent& b, bool down, engine::Input& input) {
  const int index = MouseIndex(b.button);
  if (index < 0) return;
  const size_t i = static_cast<size_t>(index);
  if (!frame_.playing) {
    pointer_ = {static_cast<float>(b.x) * frame_.pixelsPerPointX,
                static_cast<float>(b.y) * frame_.pixelsPerPointY};
  }
  // While captured a press fires (a key, no click on the UI); it is released the way it was
  // pressed, so a press that outlives the capture does not click whatever lies under it.
  if (down) {
    mouse_held_as_key_[i] = frame_.playing;
    if (frame_.playing)
      input.QueueKey(kMouseNames[i], true);
    else
      input.QueuePointerButton(index, true, pointer_);
  } else {
    if (mouse_held_as_key_[i])
      input.QueueKey(kMouseNames[i], false);
    else
      input.QueuePointerButton(index, false, pointer_);
    mouse_held_as_key_[i] = false;
  }
}

void SdlInput::PadKey(const std::string& name, bool down, engine::Input& input) {
  if (down) {
    if (pad_keys_.insert(name).second) input.QueueKey(name, true);
  } else if (pad_keys_.erase(name)) {
    input.QueueKey(name, false);
  }
}

void SdlInput::PadButton(int button, bool down, engine::Input& input) {
  touch_in_use_ = false;
  if (!frame_.playing && button == SDL_CONTROLLER_BUTTON_A) {
    // In the menus the pad drives a pointer and its south button clicks.
    if (down != pad_click_) input.QueuePointerButton(0, down, pad_pointer_);
    pad_click_ = down;
    pad_pointer_in_use_ = true;
    return;
  }
  const std::string control = PadButtonControl(button);
  if (!control.empty()) PadKey(control, down, input);
}

void SdlInput::EndEvents(engine::Input& input) {
  touch::Touchscreen::SetFingerCount(static_cast<int>(fingers_.size()));
  const Vec2 left =
      DeadZone({pad_axes_[SDL_CONTROLLER_AXIS_LEFTX], -pad_axes_[SDL_CONTROLLER_AXIS_LEFTY]}, 0.2f);
  Vec2 move{0, 0};
  if (frame_.playing) {
    move = touch_.stickHeld() ? touch_.stickMove() : left;
    const Vec2 right = DeadZone(
        {pad_axes_[SDL_CONTROLLER_AXIS_RIGHTX], pad_axes_[SDL_CONTROLLER_AXIS_RIGHTY]}, 0.15f);
    if (right != Vec2{0, 0}) {
      // Squared response: fine aim near the centre, fast turns at the edge.
      const Vec2 curved = right * glm::length(right);
      input.AddLook(
          frame_.look.Degrees(touch::LookDevice::Pad, curved * frame_.seconds, frame_.height));
    }
    // Triggers with a little hysteresis, so a half-pressed trigger does not stutter.
    const auto trigger = [&](SDL_GameControllerAxis axis, const char* key) {
      const float v = pad_axes_[axis];
      const bool held = pad_keys_.count(key) > 0;
      if (!held && v > 0.5f) PadKey(key, true, input);
      if (held && v < 0.35f) PadKey(key, false, input);
    };
    trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "Pad RightTrigger");
    trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, "Pad LeftTrigger");
  } else if (left != Vec2{0, 0}) {
    const float speed = 0.8f * frame_.height * frame_.seconds;
    pad_pointer_.x = std::clamp(pad_pointer_.x + left.x * speed, 0.f, frame_.width);
    pad_pointer_.y = std::clamp(pad_pointer_.y - left.y * speed, 0.f, frame_.height);
    input.QueuePointer(pad_pointer_);
    pad_pointer_in_use_ = true;
  }
  if (move != set_move_) {
    input.SetAxis(engine::actions::kMove, move, kMoveSource);
    set_move_ = move;
  }
}

void SdlInput::Tap(Vec2 p, engine::Input& input) {
  touch_in_use_ = true;
  pad_pointer_in_use_ = false;
  // Ids of their own, below any SDL gives a real finger.
  const long long id = -1000000 - scripted_fingers_++;
  touch_.FingerDown(id, p, input);
  touch_.FingerUp(id, p, input);
}

void SdlInput::ReleaseAll(engine::Input& input) {
  for (const std::string& key : keys_) input.QueueKey(key, false);
  keys_.clear();
  for (size_t i = 0; i < 3; ++i) {
    // Released as keys: nothing may be clicked by a window losing focus.
    input.QueueKey(kMouseNames[i], false);
    mouse_held_as_key_[i] = false;
  }
  touch_.ReleaseAll(input);
  fingers_.clear();
  touch::Touchscreen::SetFingerCount(0);
  for (const std::string& key : pad_keys_) input.QueueKey(key, false);
  pad_keys_.clear();
  if (pad_click_) input.QueueKey(engine::controls::kMouseLeft, false);
  pad_click_ = false;
  pad_axes_.fill(0);
  if (set_move_ != Vec2{0, 0}) {
    input.SetAxis(engine::actions::kMove, {0, 0}, kMoveSource);
    set_move_ = {0, 0};
  }
}

}  // namespace app
