#include "kits/touch/on_screen_buttons.h"

#include <algorithm>
#include <utility>

#include "engine/process_state.h"

namespace touch {

namespace {

struct Requests {
  std::vector<std::pair<const void*, std::vector<OnScreenButton>>> owners;
  unsigned long long version = 0;
};

Requests& State() {
  static Requests state;
  return state;
}

const engine::ProcessReset kForget("touch::OnScreenButtons", [] { OnScreenButtons::Reset(); });

}  // namespace

std::vector<OnScreenButton> HunterButtons() {
  return {{"Touch Fire", "FIRE", ButtonPlace::Main},
          {"Touch Crouch", "CROUCH"},
          {"Touch Reload", "RELOAD"},
          {"Touch Jump", "JUMP"},
          {"Touch Weapon", "WEAPON"},
          {"Touch Sprint", "RUN"},
          {"Touch Aim", "AIM"}};
}

std::vector<OnScreenButton> OnScreenButtons::Current() {
  std::vector<OnScreenButton> out;
  for (const auto& [owner, buttons] : State().owners)
    for (const OnScreenButton& b : buttons)
      if (std::none_of(out.begin(), out.end(),
                       [&](const OnScreenButton& o) { return o.control == b.control; }))
        out.push_back(b);
  return out;
}

void OnScreenButtons::Request(const void* owner, std::vector<OnScreenButton> buttons) {
  Requests& s = State();
  auto it = std::find_if(s.owners.begin(), s.owners.end(),
                         [&](const auto& entry) { return entry.first == owner; });
  if (it == s.owners.end()) {
    s.owners.emplace_back(owner, std::move(buttons));
  } else {
    if (it->second == buttons) return;
    it->second = std::move(buttons);
  }
  ++s.version;
}

void OnScreenButtons::Withdraw(const void* owner) {
  Requests& s = State();
  const size_t before = s.owners.size();
  s.owners.erase(std::remove_if(s.owners.begin(), s.owners.end(),
                                [&](const auto& entry) { return entry.first == owner; }),
                 s.owners.end());
  if (s.owners.size() != before) ++s.version;
}

unsigned long long OnScreenButtons::version() {
  return State().version;
}

void OnScreenButtons::Reset() {
  // The version keeps counting, so a window that outlives the reset still sees the change.
  State().owners.clear();
  ++State().version;
}

void TouchButtons::OnEnable() {
  OnScreenButtons::Request(this, buttons);
}

void TouchButtons::OnDisable() {
  OnScreenButtons::Withdraw(this);
}

void TouchButtons::Set(std::vector<OnScreenButton> b) {
  buttons = std::move(b);
  if (IsActiveAndEnabled()) OnScreenButtons::Request(this, buttons);
}

}  // namespace touch
