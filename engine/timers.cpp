#include "engine/timers.h"

#include <algorithm>

namespace engine {

namespace {
// Game time adds float frame steps; a call due "at" a time must not slip a frame by rounding.
constexpr double kEpsilon = 1e-6;
}  // namespace

TimerId TimerQueue::Add(Component& owner, std::function<void()> fn, double due, float rate) {
  const TimerId id = next_id_++;
  entries_.push_back(Entry{id, &owner, owner.weak_from_this(), std::move(fn), due, rate});
  return id;
}

void TimerQueue::Cancel(TimerId id) {
  for (auto& e : entries_)
    if (e.id == id) e.cancelled = true;
}

void TimerQueue::CancelAll(const Component& owner) {
  for (auto& e : entries_)
    if (e.owner == &owner) e.cancelled = true;
}

bool TimerQueue::HasAny(const Component& owner) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.owner == &owner && !e.cancelled; });
}

void TimerQueue::RunDue(double now) {
  ++pass_;
  for (;;) {
    // The earliest due entry (ties: the one added first).
    Entry* next = nullptr;
    for (auto& e : entries_) {
      // A repeating call rescheduled within this frame (a rate shorter than the epsilon or than
      // float rounding) waits for the next frame rather than spinning here.
      if (e.cancelled || e.due > now + kEpsilon || e.ran_in_pass == pass_) continue;
      if (!next || e.due < next->due || (e.due == next->due && e.id < next->id)) next = &e;
    }
    if (!next) break;
    auto owner = next->alive.lock();
    if (!owner || owner->IsDestroyed()) {
      next->cancelled = true;
      continue;
    }
    std::function<void()> fn = next->fn;  // the call may add entries and move the vector
    next->ran_in_pass = pass_;
    if (next->rate > 0) {
      next->due += next->rate;
      // A repeating call that fell behind by many periods runs once, not in a burst.
      if (next->due <= now + kEpsilon) next->due = now + next->rate;
    } else {
      next->cancelled = true;
    }
    fn();
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const Entry& e) {
                                  return e.cancelled || e.alive.expired() ||
                                         e.alive.lock()->IsDestroyed();
                                }),
                 entries_.end());
}

}  // namespace engine
