#pragma once
// Timed calls on game time: once after a delay, or repeating. Owned by a component; they stop
// when cancelled or when the component is destroyed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"

namespace engine {

class TimerQueue {
 public:
  TimerId Add(Component& owner, std::function<void()> fn, double due, float rate);
  void Cancel(TimerId id);
  void CancelAll(const Component& owner);
  bool HasAny(const Component& owner) const;
  // Runs every call due at `now` (oldest due first); repeating ones are rescheduled and run at
  // most once per call, however short their rate.
  void RunDue(double now);
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    TimerId id;
    const Component* owner;
    std::weak_ptr<Component> alive;
    std::function<void()> fn;
    double due;
    float rate;  // <= 0: once
    bool cancelled = false;
    unsigned long long ran_in_pass = 0;
  };
  std::vector<Entry> entries_;
  TimerId next_id_ = 1;
  unsigned long long pass_ = 0;
};

}  // namespace engine
