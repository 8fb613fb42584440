#pragma once
// A state that is running or not (running, crouching, the building wheel being open), entered
// and left by request. Start and stop tryers are asked in registration order and the first
// refusal ends the attempt; the start or stop listeners run after the flag has changed. The
// Force operations skip the tryers but never notify twice.
#include <string>
#include <utility>

#include "engine/log.h"
#include "kits/survival/primitives/callback.h"

namespace survival_kit {

class ToggleActivity {
 public:
  using Tryer = Callback<bool()>;
  using Listener = Callback<void()>;

  // The name only labels the warning of an activity nobody can start.
  explicit ToggleActivity(std::string name = "") : name_(std::move(name)) {}
  ToggleActivity(const ToggleActivity&) = delete;
  ToggleActivity& operator=(const ToggleActivity&) = delete;

  bool Active() const { return active_; }
  const std::string& name() const { return name_; }

  void AddStartTryer(Tryer t) { start_tryers_.Add(std::move(t)); }
  void AddStopTryer(Tryer t) { stop_tryers_.Add(std::move(t)); }
  void AddStartListener(Listener l) { start_listeners_.Add(std::move(l)); }
  void AddStopListener(Listener l) { stop_listeners_.Add(std::move(l)); }
  void RemoveStartTryer(const Tryer& t) { start_tryers_.Remove(t); }
  void RemoveStopTryer(const Tryer& t) { stop_tryers_.Remove(t); }
  void RemoveStartListener(const Listener& l) { start_listeners_.Remove(l); }
  void RemoveStopListener(const Listener& l) { stop_listeners_.Remove(l); }

  bool TryStart() {
    if (active_) return false;
    if (start_tryers_.empty()) {
      engine::log::Warning("The activity '" + name_ +
                           "' has no start tryer, so it will not start.");
      return false;
    }
    if (!AllApprove(start_tryers_)) return false;
    active_ = true;
    start_listeners_.CallAll();
    return true;
  }

  bool TryStop() {
    if (!active_ || stop_tryers_.empty()) return false;
    if (!AllApprove(stop_tryers_)) return false;
    active_ = false;
    stop_listeners_.CallAll();
    return true;
  }

  void ForceStart() {
    if (active_) return;
    active_ = true;
    start_listeners_.CallAll();
  }

  void ForceStop() {
    if (!active_) return;
    active_ = false;
    stop_listeners_.CallAll();
  }

 private:
  static bool AllApprove(const CallbackList<bool()>& tryers) {
    const auto snap = tryers.Snapshot();
    for (const Tryer& t : *snap)
      if (!t()) return false;
    return true;
  }

  bool active_ = false;
  CallbackList<bool()> start_tryers_;
  CallbackList<bool()> stop_tryers_;
  CallbackList<void()> start_listeners_;
  CallbackList<void()> stop_listeners_;
  std::string name_;
};

}  // namespace survival_kit
