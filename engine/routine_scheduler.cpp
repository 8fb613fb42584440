#include "engine/routine_scheduler.h"

#include <algorithm>

#include "engine/time.h"

namespace engine {

namespace {
constexpr double kEpsilon = 1e-6;
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& s : routines_) Finish(*s);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, const Time& /*now*/) {
  auto state = std::make_shared<RoutineState>();
  state->handle = routine.Release();
  state->owner = &owner;
  if (!state->handle) {
    state->done = true;
    return RoutineHandle(state);
  }
  routines_.push_back(state);
  Run(state);  // up to the first wait, at once
  return RoutineHandle(state);
}

void RoutineScheduler::Run(const std::shared_ptr<RoutineState>& s) {
  s->running = true;
  s->handle.resume();
  s->running = false;
  if (s->handle.done() || s->stop_requested) Finish(*s);
}

void RoutineScheduler::Finish(RoutineState& s) {
  if (s.done) return;
  s.done = true;
  if (s.running) {  // stopped from inside itself: destroyed once it suspends
    s.stop_requested = true;
    s.done = false;
    return;
  }
  if (s.handle) s.handle.destroy();
  s.handle = {};
  s.done = true;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (auto s = handle.state().lock()) Finish(*s);
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& s : routines_)
    if (s->owner == &owner) Finish(*s);
}

bool RoutineScheduler::Ready(RoutineState& s, const Time& now) const {
  const RoutineWait& w = s.handle.promise().wait;
  if (now.frameCount <= w.frame) return false;
  switch (w.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::GameTime:
      return now.time + kEpsilon >= w.until;
    case RoutineWait::Kind::RealTime:
      return now.unscaledTime + kEpsilon >= w.until;
    case RoutineWait::Kind::Until:
      return !w.condition || w.condition();
  }
  return true;
}

void RoutineScheduler::ResumeDue(const Time& now) {
  // Routines started while this runs wait for a later frame (their suspension frame is now).
  const size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    std::shared_ptr<RoutineState> s = routines_[i];
    if (s->done || !s->handle) continue;
    if (Ready(*s, now)) Run(s);
  }
  routines_.erase(
      std::remove_if(routines_.begin(), routines_.end(), [](const auto& s) { return s->done; }),
      routines_.end());
}

}  // namespace engine
