#include "engine/routine.h"

#include <exception>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/routine_scheduler.h"

namespace engine {

namespace {
const Time& Now() {
  return Engine::Get().time();
}
}  // namespace

void Routine::promise_type::unhandled_exception() noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    log::Error(std::string("A routine stopped on an exception: ") + e.what());
  } catch (...) {
    log::Error("A routine stopped on an unknown exception");
  }
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  wait = RoutineWait{RoutineWait::Kind::GameTime, Now().time + w.seconds, Now().frameCount, {}};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  wait = RoutineWait{
      RoutineWait::Kind::RealTime, Now().unscaledTime + w.seconds, Now().frameCount, {}};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = RoutineWait{RoutineWait::Kind::NextFrame, 0, Now().frameCount, {}};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  wait = RoutineWait{RoutineWait::Kind::Until, 0, Now().frameCount, std::move(w.condition)};
  return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

bool RoutineHandle::running() const {
  auto s = state_.lock();
  return s && !s->done;
}

}  // namespace engine
