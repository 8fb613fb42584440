#include "engine/input.h"

#include <algorithm>

namespace engine {

std::string Input::ButtonName(int b) {
  switch (b) {
    case 0:
      return "MouseLeft";
    case 1:
      return "MouseRight";
    default:
      return "MouseMiddle";
  }
}

bool Input::GetKey(std::string_view name) const {
  return !blocked_ && held_.count(name) > 0;
}
bool Input::GetKeyDown(std::string_view name) const {
  return !blocked_ && down_.count(name) > 0;
}
bool Input::GetKeyUp(std::string_view name) const {
  return !blocked_ && up_.count(name) > 0;
}
bool Input::GetMouseButton(int b) const {
  return GetKey(ButtonName(b));
}
bool Input::GetMouseButtonDown(int b) const {
  return GetKeyDown(ButtonName(b));
}
bool Input::GetMouseButtonUp(int b) const {
  return GetKeyUp(ButtonName(b));
}
bool Input::GetPointerButtonDown(int b) const {
  return !blocked_ && pointer_down_.count(ButtonName(b)) > 0;
}

Vec2 Input::move() const {
  if (blocked_) return {0, 0};
  Vec2 m = move_ + keyboard_move_;
  return {std::clamp(m.x, -1.f, 1.f), std::clamp(m.y, -1.f, 1.f)};
}

float Input::GetAxis(std::string_view axis) const {
  if (blocked_) return 0;
  if (axis == "Horizontal") return move().x;
  if (axis == "Vertical") return move().y;
  if (axis == "Look X") return look_.x;
  if (axis == "Look Y") return look_.y;
  if (axis == "Mouse ScrollWheel") return scroll_;
  return 0;
}

void Input::QueueKey(std::string_view name, bool down) {
  Event e{Event::Kind::Key, std::string(name)};
  e.down = down;
  queue_.push_back(std::move(e));
}

void Input::QueueKeyTap(std::string_view name) {
  QueueKey(name, true);
  Event up{Event::Kind::KeyTapUp, std::string(name)};
  queue_.push_back(std::move(up));
}

void Input::SetMove(Vec2 m) {
  move_ = m;
}
void Input::SetKeyboardMove(Vec2 m) {
  keyboard_move_ = m;
}
void Input::AddLook(Vec2 degrees) {
  look_pending_ += degrees;
}

void Input::QueuePointer(Vec2 position) {
  Event e{Event::Kind::Pointer, {}};
  e.pos = position;
  queue_.push_back(std::move(e));
}

void Input::QueuePointerButton(int button, bool down, Vec2 position) {
  Event e{Event::Kind::Button, ButtonName(button)};
  e.button = button;
  e.down = down;
  e.pos = position;
  queue_.push_back(std::move(e));
}

void Input::QueueScroll(float amount) {
  scroll_pending_ += amount;
}

void Input::QueueTap(Vec2 position) {
  QueuePointerButton(0, true, position);
  QueuePointerButton(0, false, position);
}

void Input::BeginFrame() {
  down_.clear();
  up_.clear();
  pointer_down_.clear();
  clicked_ = false;
  look_ = look_pending_;
  look_pending_ = {0, 0};
  scroll_ = scroll_pending_;
  scroll_pending_ = 0;
  const Vec2 before = pointer_;

  // A key that goes down and up within one frame still shows as down this frame; its release
  // is applied in the next frame so GetKey sees it held once.
  std::vector<Event> events = std::move(next_frame_);
  next_frame_.clear();
  events.insert(events.end(), queue_.begin(), queue_.end());
  queue_.clear();
  std::set<std::string, std::less<>> went_down;
  for (auto& e : events) {
    switch (e.kind) {
      case Event::Kind::Key:
      case Event::Kind::Button:
        if (e.kind == Event::Kind::Button) {
          pointer_ = e.pos;
          if (e.down) press_pos_ = e.pos;
        }
        if (e.down) {
          if (!held_.count(e.name)) {
            down_.insert(e.name);
            if (e.kind == Event::Kind::Button) pointer_down_.insert(e.name);
          }
          held_.insert(e.name);
          went_down.insert(e.name);
        } else if (went_down.count(e.name) && e.kind == Event::Kind::Key) {
          next_frame_.push_back(e);  // release next frame
        } else {
          const bool was_held = held_.erase(e.name) > 0;
          if (was_held) up_.insert(e.name);
          // A click is a press and its release; a release alone (the press went to the
          // window's title bar, say) clicks nothing.
          if (was_held && e.kind == Event::Kind::Button && e.button == 0) {
            clicked_ = true;
            click_pos_ = e.pos;
          }
        }
        break;
      case Event::Kind::KeyTapUp: {
        Event up{Event::Kind::Key, e.name};
        up.down = false;
        next_frame_.push_back(std::move(up));
        break;
      }
      case Event::Kind::Pointer:
        pointer_ = e.pos;
        break;
      case Event::Kind::Scroll:
        break;
    }
  }
  pointer_delta_ = pointer_ - before;
}

}  // namespace engine
