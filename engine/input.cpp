#include "engine/input.h"

#include <algorithm>

#include "engine/input_controls.h"
#include "engine/log.h"

namespace engine {

namespace {

std::string DirectControl(std::string_view action) {
  return std::string(controls::kActionPrefix) + std::string(action);
}

int ButtonIndex(int b) {
  return std::clamp(b, 0, 2);
}

}  // namespace

Input::Input() = default;
Input::~Input() = default;

std::string_view Input::ButtonName(int b) {
  switch (b) {
    case 0:
      return controls::kMouseLeft;
    case 1:
      return controls::kMouseRight;
    default:
      return controls::kMouseMiddle;
  }
}

// --- Actions ------------------------------------------------------------------------------

const InputActions::Entry* Input::Read(std::string_view action) const {
  const InputActions::Entry* e = actions_.Find(action);
  if (!e && warned_.insert(std::string(action)).second)
    log::Warning("Input: no action is named " + std::string(action));
  return blocked_ ? nullptr : e;
}

bool Input::Pressed(std::string_view action) const {
  const auto* e = Read(action);
  return e && e->pressed;
}

bool Input::Held(std::string_view action) const {
  const auto* e = Read(action);
  return e && e->held;
}

bool Input::Released(std::string_view action) const {
  const auto* e = Read(action);
  return e && e->released;
}

Vec2 Input::Axis(std::string_view action) const {
  const auto* e = Read(action);
  if (!e) return {0, 0};
  Vec2 v{e->x, e->y};
  if (e->spec.kind == ActionKind::Axis) {
    if (auto it = axis_sources_.find(action); it != axis_sources_.end())
      for (const auto& [source, value] : it->second) v += value;
    v = {std::clamp(v.x, -1.f, 1.f), std::clamp(v.y, -1.f, 1.f)};
  }
  return v;
}

bool Input::Claimed(const std::string& control) const {
  for (int b = 0; b < 3; ++b)
    if (claimed_[b] && control == ButtonName(b)) return true;
  return false;
}

bool Input::SeenHeld(const std::string& control) const {
  return held_.count(control) && !Claimed(control);
}
bool Input::SeenDown(const std::string& control) const {
  return down_.count(control) && !Claimed(control);
}
bool Input::SeenUp(const std::string& control) const {
  return up_.count(control) && !Claimed(control);
}

void Input::ResolveActions() {
  for (InputActions::Entry& e : actions_.entries_) {
    switch (e.spec.kind) {
      case ActionKind::Button: {
        bool held = SeenHeld(e.direct), down = SeenDown(e.direct), up = SeenUp(e.direct);
        for (const Binding& b : e.bindings()) {
          held = held || SeenHeld(b.control);
          down = down || SeenDown(b.control);
          up = up || SeenUp(b.control);
        }
        // A press and release within one frame (a pointer tap) still counts as a press.
        e.pressed = !e.held && (held || down);
        e.released = (e.held && !held) || (!e.held && !held && down && up);
        e.held = held;
        break;
      }
      case ActionKind::Axis: {
        Vec2 v{0, 0};
        for (const Binding& b : e.bindings()) {
          if (!SeenHeld(b.control)) continue;
          switch (b.part) {
            case AxisPart::Up:
              v.y += 1;
              break;
            case AxisPart::Down:
              v.y -= 1;
              break;
            case AxisPart::Left:
              v.x -= 1;
              break;
            case AxisPart::Right:
              v.x += 1;
              break;
            case AxisPart::Whole:
              break;
          }
        }
        // Two keys bound the same way (W and the up arrow) push no harder than one. The fed
        // values are added when read, so a value set now is seen at once.
        e.x = std::clamp(v.x, -1.f, 1.f);
        e.y = std::clamp(v.y, -1.f, 1.f);
        break;
      }
      case ActionKind::Delta: {
        Vec2 v{0, 0};
        if (auto it = delta_pending_.find(e.spec.name); it != delta_pending_.end()) {
          v = it->second;
          delta_pending_.erase(it);
        }
        e.x = v.x;
        e.y = v.y;
        break;
      }
    }
  }
  // Amounts for actions nobody declared are dropped rather than kept for ever.
  delta_pending_.clear();
}

// --- Controls -----------------------------------------------------------------------------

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
  return !blocked_ && pointerWentDown(b);
}
bool Input::pointerWentDown(int b) const {
  return pointer_down_.count(ButtonName(b)) > 0;
}
bool Input::pointerHeld(int b) const {
  return held_.count(ButtonName(b)) > 0;
}

Vec2 Input::pressPosition(int button) const {
  return press_pos_[ButtonIndex(button)];
}

void Input::ClaimPress(int button, bool taken) {
  claimed_[ButtonIndex(button)] = taken;
}

bool Input::pressClaimed(int button) const {
  return claimed_[ButtonIndex(button)];
}

float Input::GetAxis(std::string_view axis) const {
  if (blocked_) return 0;
  if (axis == "Mouse ScrollWheel") return scroll_;
  return 0;
}

// --- Feeding ------------------------------------------------------------------------------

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

void Input::QueueAction(std::string_view action, bool down) {
  QueueKey(DirectControl(action), down);
}

void Input::QueueActionTap(std::string_view action) {
  QueueKeyTap(DirectControl(action));
}

void Input::SetAxis(std::string_view action, Vec2 value, std::string_view source) {
  auto it = axis_sources_.find(action);
  if (it == axis_sources_.end())
    it = axis_sources_.emplace(std::string(action), std::map<std::string, Vec2>{}).first;
  if (value == Vec2{0, 0})
    it->second.erase(std::string(source));
  else
    it->second[std::string(source)] = value;
}

void Input::AddDelta(std::string_view action, Vec2 amount) {
  auto it = delta_pending_.find(action);
  if (it == delta_pending_.end())
    delta_pending_.emplace(std::string(action), amount);
  else
    it->second += amount;
}

void Input::QueuePointer(Vec2 position) {
  Event e{Event::Kind::Pointer, {}};
  e.pos = position;
  queue_.push_back(std::move(e));
}

void Input::QueuePointerButton(int button, bool down, Vec2 position) {
  Event e{Event::Kind::Button, std::string(ButtonName(button))};
  e.button = ButtonIndex(button);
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

// --- Frame loop ---------------------------------------------------------------------------

void Input::ApplyEvents() {
  down_.clear();
  up_.clear();
  pointer_down_.clear();
  clicked_ = false;
  scroll_ = scroll_pending_;
  scroll_pending_ = 0;
  // A taken press ends with its button; the next press is decided afresh.
  for (int b = 0; b < 3; ++b)
    if (!held_.count(ButtonName(b))) claimed_[b] = false;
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
          // Each button keeps its own press, so a second button pressed meanwhile cannot move
          // where the first one's click began.
          if (e.down && !held_.count(e.name)) press_pos_[e.button] = e.pos;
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
    }
  }
  pointer_delta_ = pointer_ - before;
}

}  // namespace engine
