#include "kits/touch/haptics.h"

#include <algorithm>

#include "engine/process_state.h"

namespace touch {

namespace {

struct State {
  Rumble pending;
  int requests = 0;
};

State& Get() {
  static State state;
  return state;
}

const engine::ProcessReset kForget("touch::Haptics", [] { Get() = State{}; });

}  // namespace

void Haptics::Request(float strength, float seconds) {
  State& s = Get();
  ++s.requests;
  s.pending.strength = std::max(s.pending.strength, std::clamp(strength, 0.f, 1.f));
  s.pending.seconds = std::max(s.pending.seconds, std::max(seconds, 0.f));
}

Rumble Haptics::Take() {
  const Rumble r = Get().pending;
  Get().pending = {};
  return r;
}

int Haptics::requests() {
  return Get().requests;
}

}  // namespace touch
