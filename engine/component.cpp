#include "engine/component.h"

#include "engine/engine.h"
#include "engine/routine_scheduler.h"
#include "engine/timers.h"

namespace engine {

void Component::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (!object_ || destroyed_ || !object_->activeInHierarchy() || !created_) return;
  if (on && !live_enabled_) {
    live_enabled_ = true;
    SyncRunnable();
    OnEnable();
  } else if (!on && live_enabled_) {
    live_enabled_ = false;
    SyncRunnable();
    OnDisable();
  }
}

bool Component::IsDestroyedOrPending() const {
  return destroyed_ || destroy_pending_ || !object_ || object_->IsDestroyedOrPending();
}

bool Component::IsActiveAndEnabled() const {
  return object_ && !destroyed_ && enabled_ && object_->activeInHierarchy();
}

Transform& Component::transform() const {
  return object_->transform();
}
Engine& Component::engine() const {
  return object_->engine();
}
Scene& Component::scene() const {
  return object_->scene();
}

TimerId Component::Invoke(std::function<void()> fn, float delay_seconds) {
  return engine().timers().Add(*this, std::move(fn), engine().time().time + delay_seconds, 0);
}

TimerId Component::InvokeRepeating(std::function<void()> fn, float delay_seconds,
                                   float rate_seconds) {
  // A non-positive rate would repeat forever within one frame; treat it as one frame step.
  const float rate = rate_seconds > 0 ? rate_seconds : 1e-6f;
  return engine().timers().Add(*this, std::move(fn), engine().time().time + delay_seconds, rate);
}

void Component::CancelInvoke(TimerId id) {
  engine().timers().Cancel(id);
}
void Component::CancelInvoke() {
  engine().timers().CancelAll(*this);
}
bool Component::IsInvoking() const {
  return engine().timers().HasAny(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (destroyed_ || !object_->activeInHierarchy()) return {};  // as a deactivated object would
  return engine().routines().Start(*this, std::move(routine), engine().time());
}

void Component::StopRoutine(const RoutineHandle& handle) {
  engine().routines().Stop(handle);
}
void Component::StopAllRoutines() {
  engine().routines().StopAll(*this);
}

}  // namespace engine
